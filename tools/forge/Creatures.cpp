/*
 * Builds the monsters and animals in code: joints first, then simple shapes bound to them, then
 * clips written as functions of time. The chickens, the blob and the bird have small skeletons of
 * their own, while the ogre borrows the humanoid one with other proportions. The mesh builder
 * remembers the current joint and paint, so a shape takes whatever was set last before it. A clip
 * function gets t as a share of the clip's length and changes the pose by joint number.
 */
#include "Characters.h"
#include "Humanoid.h"
#include <cmath>
#include <glm/gtc/constants.hpp>

using glm::vec2;
using glm::vec3;

namespace {

const float kPi = glm::pi<float>();

// Uses the same kSheet as the painter of the textures, so both sides agree on where a slot lies.
UvRect slot(int s) {
    return kSheet.uv(s);
}

// Replaces the joint's rotation rather than adding to it. A second call for the same joint in one
// clip would discard the first, so all three angles belong in one call.
void rot(Pose& p, int j, float pitch, float yaw = 0.0f, float roll = 0.0f) {
    p[size_t(j)].rotation = euler(pitch, yaw, roll);
}

// ---------------------------------------------------------------- chickens

namespace chook {
// These values serve as indexes into the pose and as parent numbers in the skeleton, so they must
// keep the order of the add calls below.
enum Joint { kRoot, kBody, kHead, kWingL, kWingR, kTail, kLegL, kLegR };
}

// One builder for hen and rooster: the flag changes the legs, comb and tail. The heights of body,
// head and wings are given relative to the leg, so legs of 0.75 instead of 0.6 raise joints and
// mesh together by 0.15; a fixed height among them would pull the two apart.
ModelFile chicken(const std::string& path, const std::string& material, bool rooster) {
    using namespace chook;
    ModelFile f;
    f.path = path;
    f.material = material;
    float leg = rooster ? 0.75f : 0.6f;
    Skeleton& s = f.skeleton;
    // A parent is added before its children, and the root has -1. Positions are measured from the
    // model's origin, not from the parent: the head's joint is given at leg + 0.85 although its
    // parent already sits at leg + 0.35.
    s.add("B_Root", -1, vec3(0.0f));
    s.add("B_Body", kRoot, vec3(0, leg + 0.35f, 0));
    s.add("B_Head", kBody, vec3(0, leg + 0.85f, 0.45f));
    s.add("B_Wing.L", kBody, vec3(0.5f, leg + 0.55f, 0.05f));
    s.add("B_Wing.R", kBody, vec3(-0.5f, leg + 0.55f, 0.05f));
    s.add("B_Tail", kBody, vec3(0, leg + 0.5f, -0.6f));
    s.add("B_Leg.L", kBody, vec3(0.25f, leg + 0.05f, 0));
    s.add("B_Leg.R", kBody, vec3(-0.25f, leg + 0.05f, 0));

    MeshBuilder& m = f.mesh;
    float by = leg + 0.4f;
    m.setJoint(kBody);
    m.setPaint(slot(beast::kBody));
    m.ball(vec3(0, by, 0), vec3(0.6f, 0.5f, 0.72f), 4, 6);
    m.setPaint(slot(beast::kBelly));
    m.ball(vec3(0, by - 0.1f, 0.25f), vec3(0.45f, 0.38f, 0.5f), 3, 6);
    m.setJoint(kHead);
    float hy = leg + 0.75f;
    UvRect face = slot(beast::kFace), body = slot(beast::kBody);
    // The list paints the six sides of the box separately, three with the face slot and three with
    // the body, where the other shapes take the current paint.
    m.box(vec3(-0.24f, hy, 0.22f), vec3(0.24f, hy + 0.52f, 0.7f), {face, face, body, body, face, body});
    m.setPaint(slot(beast::kBeak));
    m.taper(vec3(0, hy + 0.18f, 0.7f), vec2(0.1f, 0.02f), vec2(0.02f, 0.01f), 0.12f, vec2(0.0f, 0.0f));
    m.box(vec3(-0.1f, hy + 0.2f, 0.7f), vec3(0.1f, hy + 0.32f, 0.95f));
    m.setPaint(slot(beast::kCrest));
    m.box(vec3(-0.06f, hy - 0.15f, 0.7f), vec3(0.06f, hy + 0.15f, 0.8f));  // wattle
    int combs = rooster ? 4 : 3;
    // The comb runs from front to back, and the factor peaks near i = 1.2, so the second tooth is
    // the tallest. For the rooster the heights come to about 0.24, 0.31, 0.27 and 0.20.
    for (int i = 0; i < combs; ++i) {
        float z = 0.62f - i * 0.13f, h = (rooster ? 0.32f : 0.2f) * (1.0f - std::fabs(i - 1.2f) * 0.2f);
        m.box(vec3(-0.05f, hy + 0.5f, z - 0.07f), vec3(0.05f, hy + 0.52f + h, z + 0.06f));
    }
    m.setPaint(slot(beast::kWing));
    m.setJoint(kWingL);
    m.box(vec3(0.48f, by - 0.35f, -0.45f), vec3(0.64f, by + 0.18f, 0.32f));
    m.setJoint(kWingR);
    m.box(vec3(-0.64f, by - 0.35f, -0.45f), vec3(-0.48f, by + 0.18f, 0.32f));
    m.setJoint(kTail);
    m.setPaint(slot(beast::kTail));
    float tailH = rooster ? 0.95f : 0.6f;
    m.taper(vec3(0, by - 0.05f, -0.55f), vec2(0.32f, 0.12f), vec2(0.38f, 0.06f), tailH, vec2(0.0f, -0.35f));
    if (rooster)
        m.taper(vec3(0, by + 0.2f, -0.75f), vec2(0.12f, 0.05f), vec2(0.1f, 0.03f), 0.9f, vec2(0.0f, -0.6f));
    m.setPaint(slot(beast::kLimb));
    // Side 1 is the left, at positive x. The leg reaches up to leg + 0.1, past its joint at leg +
    // 0.05 and into the body, so no gap opens when it swings.
    for (int side : {1, -1}) {
        m.setJoint(side > 0 ? kLegL : kLegR);
        float x = side * 0.25f;
        m.box(vec3(x - 0.06f, 0.05f, -0.06f), vec3(x + 0.06f, leg + 0.1f, 0.06f));
        m.box(vec3(x - 0.16f, 0.0f, -0.12f), vec3(x + 0.16f, 0.07f, 0.3f));
    }

    // The height of the body joint, 0.95 for the hen and 1.1 for the rooster. Offsets are
    // multiplied by it so that hops and dips suit the size of the bird. The clips capture it by
    // value because they live on in the returned file.
    float u = leg + 0.35f;
    f.clips.push_back({"Idle", 30, true, [=](float t, Pose& p) {
        // The sixth power narrows the sine to a quick dip: 1 at t = 0.25 but only 0.125 at t =
        // 0.125. Without the max, the negative half would come out positive too and give a second
        // peck.
        float peck = std::pow(std::max(0.0f, std::sin(t * 2.0f * kPi)), 6.0f);
        rot(p, kBody, 10.0f * peck);
        // The sideways look fades out as the peck grows, so the head goes straight down.
        rot(p, kHead, 45.0f * peck, 15.0f * std::sin(t * 4.0f * kPi) * (1.0f - peck));
        rot(p, kTail, 0.0f, 12.0f * std::sin(t * 4.0f * kPi));
        p[kBody].offset.y = -0.03f * u * peck;
    }});
    f.clips.push_back({"Run", 12, true, [=](float t, Pose& p) {
        float s = std::sin(t * 2.0f * kPi), c = std::cos(t * 2.0f * kPi);
        rot(p, kLegL, -40.0f * s);
        rot(p, kLegR, 40.0f * s);
        rot(p, kBody, 12.0f, 0.0f, 6.0f * s);
        rot(p, kHead, -10.0f + 15.0f * c);
        rot(p, kWingL, 0.0f, 0.0f, 25.0f + 20.0f * c);
        rot(p, kWingR, 0.0f, 0.0f, -25.0f - 20.0f * c);
        // The absolute value makes two bobs per cycle: the body is highest as the legs pass each
        // other and lowest when they are spread furthest.
        p[kBody].offset.y = 0.12f * u * std::fabs(c);
    }});
    f.clips.push_back({"Hit1", 10, false, [=](float t, Pose& p) {
        // The blow is at full strength by t = 0.25 and then eases back only to 0.4, so the clip
        // ends with the bird still recoiling.
        float k = ease(0.0f, 0.25f, t) * (1.0f - 0.6f * ease(0.5f, 1.0f, t));
        rot(p, kBody, -25.0f * k);
        rot(p, kHead, -30.0f * k);
        rot(p, kWingL, 0.0f, 0.0f, 80.0f * k);
        rot(p, kWingR, 0.0f, 0.0f, -80.0f * k);
        rot(p, kTail, 30.0f * k);
        p[kBody].scale = vec3(1.0f + 0.15f * k, 1.0f - 0.15f * k, 1.0f);
        p[kRoot].offset.y = 0.35f * u * std::sin(ease(0.0f, 0.8f, t) * kPi);
    }});
    f.clips.push_back({"Jump", 10, false, [=](float t, Pose& p) {
        // The product makes a crouch that is deepest at t = 0.3 and gone by 0.6. The stretch
        // starts at 0.35, so the two overlap and the movement doesn't stop between them.
        float down = ease(0.0f, 0.3f, t) * (1.0f - ease(0.3f, 0.6f, t));
        float up = ease(0.35f, 1.0f, t);
        p[kBody].offset.y = -0.25f * u * down;
        p[kBody].scale = vec3(1.0f + 0.1f * down, 1.0f - 0.12f * down + 0.1f * up, 1.0f);
        rot(p, kWingL, 0.0f, 0.0f, 100.0f * up);
        rot(p, kWingR, 0.0f, 0.0f, -100.0f * up);
        rot(p, kLegL, 30.0f * up);
        rot(p, kLegR, 30.0f * up);
        rot(p, kHead, -20.0f * up);
    }});
    f.clips.push_back({"StrikeFore", 10, false, [=](float t, Pose& p) {
        // Half a sine goes out and back, and it is over at t = 0.9, so the clip ends in the rest
        // pose.
        float k = std::sin(ease(0.0f, 0.9f, t) * kPi);
        rot(p, kBody, 35.0f * k);
        rot(p, kHead, 40.0f * k);
        rot(p, kWingL, 0.0f, 0.0f, 40.0f * k);
        rot(p, kWingR, 0.0f, 0.0f, -40.0f * k);
        p[kBody].offset.z = 0.3f * u * k;
    }});
    f.clips.push_back({"Talk", 20, true, [=](float t, Pose& p) {
        float s = std::sin(t * 4.0f * kPi);
        rot(p, kHead, 15.0f * s, 10.0f * std::sin(t * 2.0f * kPi));
        rot(p, kWingL, 0.0f, 0.0f, 20.0f + 15.0f * s);
        rot(p, kWingR, 0.0f, 0.0f, -20.0f - 15.0f * s);
    }});
    f.clips.push_back({"Die", 120, false, [=](float t, Pose& p) {
        float fall = ease(0.0f, 0.5f, t);
        // The fall is done at half time and the pose then holds. Tipping about the root at floor
        // level would leave the body's middle near the floor, so the root is also lifted, by about
        // 0.43 for the hen.
        p[kRoot].rotation = euler(0.0f, 0.0f, 95.0f * fall);
        p[kRoot].offset = vec3(-0.6f * u * fall, 0.45f * u * fall, 0.0f);
        rot(p, kLegL, -50.0f * fall);
        rot(p, kLegR, -70.0f * fall);
        rot(p, kHead, 30.0f * fall, 0.0f, -20.0f * fall);
        rot(p, kWingL, 0.0f, 0.0f, 60.0f * fall);
    }});
    return f;
}

// ---------------------------------------------------------------- blob

ModelFile blob() {
    // Local to the function, so the joint names can be used again by the other models with other
    // numbers.
    enum { kRoot, kBody, kTop };
    ModelFile f;
    f.path = "models/blob.iqm";
    f.material = "models/blob.png";
    f.skeleton.add("B_Root", -1, vec3(0.0f));
    f.skeleton.add("B_Body", kRoot, vec3(0, 0.05f, 0));
    f.skeleton.add("B_Top", kBody, vec3(0, 0.75f, 0));
    MeshBuilder& m = f.mesh;
    m.setJoint(kBody);
    m.setPaint(slot(beast::kBody));
    m.ball(vec3(0, 0.5f, 0), vec3(0.75f, 0.5f, 0.75f), 4, 8, 0.05f, 7);
    m.setPaint(slot(beast::kBelly));
    m.prism(vec3(0, 0.0f, 0), 0.72f, 0.78f, 0.2f, 8, 0.39f);
    m.setJoint(kTop);
    m.setPaint(slot(beast::kBody));
    // The upper ball spans roughly 0.47 to 1.43 and the lower one 0 to 1. The overlap hides the
    // seam when the two joints move apart.
    m.ball(vec3(0, 0.95f, 0), vec3(0.58f, 0.48f, 0.58f), 4, 8, 0.06f, 8);
    m.taper(vec3(0, 1.35f, 0), vec2(0.14f, 0.14f), vec2(0.02f, 0.02f), 0.3f, vec2(0.0f, -0.12f));
    m.setPaint(slot(beast::kEye));
    for (int side : {1, -1})
        m.box(vec3(side * 0.22f - 0.12f, 0.92f, 0.5f), vec3(side * 0.22f + 0.12f, 1.18f, 0.6f));
    m.setPaint(slot(beast::kDark));
    m.box(vec3(-0.18f, 0.7f, 0.55f), vec3(0.18f, 0.78f, 0.65f));

    // Trades height for width to keep the bulk about the same: k = 0.25 gives 0.75 of the height
    // and 1.125 of the width. A negative k stretches instead. It sets the whole scale, so a later
    // call replaces an earlier one.
    auto squash = [](Pose& p, int j, float k) { p[size_t(j)].scale = vec3(1.0f + k * 0.5f, 1.0f - k, 1.0f + k * 0.5f); };
    f.clips.push_back({"Idle", 30, true, [=](float t, Pose& p) {
        float s = std::sin(t * 2.0f * kPi);
        squash(p, kBody, 0.08f * s);
        p[kTop].offset.y = -0.05f * s;
        rot(p, kTop, 0.0f, 0.0f, 5.0f * std::sin(t * 4.0f * kPi));
    }});
    f.clips.push_back({"Run", 12, true, [=](float t, Pose& p) {
        // One hop per cycle: the body is flattened by 0.25 on the ground, at t = 0 and 1, and
        // stretched by 0.12 at the top, at t = 0.5.
        float hop = std::sin(t * kPi);
        p[kRoot].offset.y = 0.5f * hop;
        squash(p, kBody, 0.25f * (1.0f - hop) - 0.12f * hop);
        rot(p, kTop, -15.0f * std::cos(t * kPi));
    }});
    f.clips.push_back({"Hit1", 10, false, [=](float t, Pose& p) {
        float k = std::sin(ease(0.0f, 1.0f, t) * kPi);
        squash(p, kBody, 0.35f * k);
        rot(p, kTop, -30.0f * k);
        p[kTop].offset.y = -0.2f * k;
    }});
    f.clips.push_back({"Jump", 10, false, [=](float t, Pose& p) {
        float down = ease(0.0f, 0.4f, t) * (1.0f - ease(0.4f, 0.7f, t));
        float up = ease(0.45f, 1.0f, t);
        // The crouch and the stretch share one call because two would overwrite each other. The
        // clip ends stretched by 0.2, with the root still 0.6 up.
        squash(p, kBody, 0.3f * down - 0.2f * up);
        p[kRoot].offset.y = 0.6f * up;
    }});
    f.clips.push_back({"StrikeFore", 10, false, [=](float t, Pose& p) {
        float k = std::sin(ease(0.0f, 1.0f, t) * kPi);
        // Set by hand because squash would widen x along with z, and the lunge should grow
        // forwards only.
        p[kBody].scale = vec3(1.0f - 0.1f * k, 1.0f - 0.15f * k, 1.0f + 0.4f * k);
        rot(p, kTop, 35.0f * k);
        p[kRoot].offset.z = 0.4f * k;
    }});
    f.clips.push_back({"Talk", 20, true, [=](float t, Pose& p) {
        float s = std::sin(t * 4.0f * kPi);
        squash(p, kBody, 0.1f * s);
        rot(p, kTop, 8.0f * s, 10.0f * std::sin(t * 2.0f * kPi));
    }});
    f.clips.push_back({"Die", 120, false, [=](float t, Pose& p) {
        float k = ease(0.0f, 0.6f, t);
        // The body ends a fifth as high and 1.6 times as wide. The top shrinks to half and sinks
        // along with it, or it would be left hovering.
        p[kBody].scale = vec3(1.0f + 0.6f * k, 1.0f - 0.8f * k, 1.0f + 0.6f * k);
        p[kTop].scale = vec3(1.0f - 0.5f * k);
        p[kTop].offset.y = -0.4f * k;
    }});
    return f;
}

// ---------------------------------------------------------------- bird

ModelFile bird() {
    enum { kRoot, kBody, kHead, kWingL, kWingR, kTail };
    ModelFile f;
    f.path = "models/bird.iqm";
    f.material = "models/bird.png";
    Skeleton& s = f.skeleton;
    s.add("B_Root", -1, vec3(0.0f));
    s.add("B_Body", kRoot, vec3(0, 0.35f, 0));
    s.add("B_Head", kBody, vec3(0, 0.5f, 0.3f));
    s.add("B_Wing.L", kBody, vec3(0.17f, 0.45f, 0.0f));
    s.add("B_Wing.R", kBody, vec3(-0.17f, 0.45f, 0.0f));
    s.add("B_Tail", kBody, vec3(0, 0.38f, -0.3f));
    MeshBuilder& m = f.mesh;
    m.setJoint(kBody);
    m.setPaint(slot(beast::kBody));
    m.ball(vec3(0, 0.38f, 0.0f), vec3(0.2f, 0.18f, 0.36f), 3, 6);
    m.setPaint(slot(beast::kBelly));
    m.ball(vec3(0, 0.32f, 0.08f), vec3(0.15f, 0.12f, 0.24f), 3, 6);
    m.setPaint(slot(beast::kLimb));
    for (int side : {1, -1})
        m.box(vec3(side * 0.08f - 0.03f, 0.0f, -0.03f), vec3(side * 0.08f + 0.03f, 0.25f, 0.05f));
    m.setJoint(kHead);
    UvRect face = slot(beast::kFace), body = slot(beast::kBody);
    m.box(vec3(-0.14f, 0.44f, 0.22f), vec3(0.14f, 0.7f, 0.5f), {face, face, body, body, face, body});
    m.setPaint(slot(beast::kBeak));
    m.taper(vec3(0, 0.52f, 0.5f), vec2(0.07f, 0.02f), vec2(0.01f, 0.01f), 0.1f, vec2(0.0f, 0.0f));
    m.box(vec3(-0.06f, 0.52f, 0.5f), vec3(0.06f, 0.6f, 0.72f));
    m.setPaint(slot(beast::kWing));
    m.setJoint(kWingL);
    // Each wing is two flat sheets 0.02 apart, with their corners in opposite order so that they
    // face opposite ways and the wing shows from above and below. Mirroring x also flips the
    // facing, so the right wing lists its corners the other way round from the left.
    m.polygon({vec3(0.15f, 0.46f, 0.18f), vec3(0.15f, 0.46f, -0.2f), vec3(0.85f, 0.46f, -0.28f), vec3(0.7f, 0.46f, 0.1f)});
    m.polygon({vec3(0.15f, 0.44f, 0.18f), vec3(0.7f, 0.44f, 0.1f), vec3(0.85f, 0.44f, -0.28f), vec3(0.15f, 0.44f, -0.2f)});
    m.setJoint(kWingR);
    m.polygon({vec3(-0.15f, 0.46f, 0.18f), vec3(-0.7f, 0.46f, 0.1f), vec3(-0.85f, 0.46f, -0.28f), vec3(-0.15f, 0.46f, -0.2f)});
    m.polygon({vec3(-0.15f, 0.44f, 0.18f), vec3(-0.15f, 0.44f, -0.2f), vec3(-0.85f, 0.44f, -0.28f), vec3(-0.7f, 0.44f, 0.1f)});
    m.setJoint(kTail);
    m.setPaint(slot(beast::kTail));
    m.box(vec3(-0.14f, 0.36f, -0.62f), vec3(0.14f, 0.4f, -0.28f));

    // The right wing takes the opposite sign, because the same roll would lift one wing and lower
    // the other. This sets the whole rotation of both wings, so StrikeFore, which needs yaw as
    // well, calls rot itself.
    auto flap = [](Pose& p, float angle) {
        rot(p, kWingL, 0.0f, 0.0f, angle);
        rot(p, kWingR, 0.0f, 0.0f, -angle);
    };
    f.clips.push_back({"Idle", 20, true, [=](float t, Pose& p) {
        flap(p, 35.0f * std::sin(t * 2.0f * kPi));
        // The minus sign makes the body sink as the wings rise, and the 0.8 lets it run a little
        // ahead of them. A constant shift doesn't break the loop.
        p[kBody].offset.y = -0.05f * std::sin(t * 2.0f * kPi + 0.8f);
        rot(p, kHead, 8.0f * std::sin(t * 4.0f * kPi));
    }});
    f.clips.push_back({"Run", 10, true, [=](float t, Pose& p) {
        flap(p, 55.0f * std::sin(t * 2.0f * kPi));
        rot(p, kBody, 10.0f);
        p[kBody].offset.y = -0.08f * std::sin(t * 2.0f * kPi + 0.8f);
    }});
    f.clips.push_back({"StrikeFore", 10, false, [=](float t, Pose& p) {
        float k = std::sin(ease(0.0f, 1.0f, t) * kPi);
        rot(p, kBody, 30.0f * k);
        rot(p, kWingL, 0.0f, -50.0f * k, -20.0f * k);
        rot(p, kWingR, 0.0f, 50.0f * k, 20.0f * k);
        rot(p, kHead, 15.0f * k);
    }});
    // A single stroke from 70 through 0 to -70, not a full beat.
    f.clips.push_back({"Jump", 10, false, [=](float t, Pose& p) { flap(p, 70.0f * std::cos(t * kPi)); }});
    f.clips.push_back({"Talk", 20, true, [=](float t, Pose& p) {
        flap(p, 20.0f + 15.0f * std::sin(t * 4.0f * kPi));
        rot(p, kHead, 15.0f * std::sin(t * 4.0f * kPi));
    }});
    f.clips.push_back({"Hit1", 10, false, [=](float t, Pose& p) {
        float k = std::sin(ease(0.0f, 1.0f, t) * kPi);
        rot(p, kBody, -40.0f * k, 0.0f, 30.0f * k);
        flap(p, 80.0f * k);
        rot(p, kTail, 30.0f * k);
    }});
    f.clips.push_back({"Die", 120, false, [=](float t, Pose& p) {
        float k = ease(0.0f, 0.5f, t);
        p[kRoot].rotation = euler(0.0f, 0.0f, 170.0f * k);
        // Rolled almost upside down about the floor-level root, the top of the head goes from 0.7
        // to about -0.69. The lift of 0.75 brings it back to just above the floor.
        p[kRoot].offset.y = 0.75f * k;
        flap(p, -70.0f * k);
        rot(p, kHead, 30.0f * k);
    }});
    return f;
}

// ---------------------------------------------------------------- ogre

ModelFile ogre() {
    // Skeleton and body both get these proportions, so the joints sit inside the parts they move.
    // The heights have to keep their order, from the ankle at 0.25 through knee, hip, spine and
    // shoulder to the head at 4.25.
    Proportions p;
    p.hipY = 2.0f;
    p.spineY = 2.7f;
    p.headY = 4.25f;
    p.shoulderX = 1.35f;
    p.shoulderY = 3.85f;
    p.elbowY = 2.95f;
    p.handY = 2.0f;
    p.hipX = 0.5f;
    p.kneeY = 1.05f;
    p.ankleY = 0.25f;
    HumanStyle st;
    st.bulk = 1.75f;
    st.belly = 0.35f;
    st.limb = 1.55f;
    st.head = 0.95f;
    st.skirt = Skirt::Short;
    st.bareForearms = true;
    st.gloves = true;
    st.ears = true;
    auto s = [](int i) { return slot(i); };
    // Filled by position, this maps the parts of a humanoid body onto the slots of a beast sheet.
    // Several parts share a slot, so a new colour for kCloth2, for instance, shows in three
    // places.
    BodyPaint paint{s(beast::kBody), s(beast::kFace), s(beast::kDark), s(beast::kBody), s(beast::kCloth2),
                    s(beast::kBelly), s(beast::kLimb), s(beast::kCloth), s(beast::kDark), s(beast::kCloth2),
                    s(beast::kMetal), s(beast::kLimb), s(beast::kDark), s(beast::kCloth), s(beast::kCloth2),
                    s(beast::kMetal)};
    ModelFile f;
    f.path = "models/ogre.iqm";
    f.material = "models/ogre.png";
    f.skeleton = humanoidSkeleton(p);
    buildHumanBody(f.mesh, p, st, paint);
    // The clips are scaled by the ratio of this hip height to the default one, so that movements
    // fit the ogre's legs.
    f.clips = humanoidClips(p.hipY / Proportions{}.hipY);
    return f;
}

}  // namespace

// The numbers cross over on purpose of the paths: chook2.iqm is the hen and wears chook.png,
// chook.iqm is the rooster and wears chook2.png. The contact sheet pairs them the same way.
std::vector<ModelFile> creatureModels() {
    std::vector<ModelFile> out;
    out.push_back(chicken("models/chook2.iqm", "models/chook.png", false));
    out.push_back(chicken("models/chook.iqm", "models/chook2.png", true));
    out.push_back(blob());
    out.push_back(bird());
    out.push_back(ogre());
    return out;
}
