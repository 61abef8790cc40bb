/*
 * Builds blocky people on one shared skeleton and animates them with formulas instead of stored
 * keys. humanoidModel() ties the parts together: one set of proportions places the joints and
 * sizes the body, so mesh and skeleton line up. Shapes belong to the joint and paint set last on
 * the mesh builder, which makes the order of calls matter. Clips are functions that take a time,
 * treated as running from 0 to 1, and write joint rotations and offsets into a pose. Left is +x
 * and the front is +z throughout.
 */
#include "Humanoid.h"
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

using glm::vec2;
using glm::vec3;
using namespace hum;

// Positions are given in the space of the whole figure, not relative to the parent: the elbow and
// hand repeat shoulderX. Parents are named by the hum constants, so the order of the add calls has
// to agree with those constants. The left hand alone carries a weapon joint.
Skeleton humanoidSkeleton(const Proportions& p) {
    Skeleton s;
    s.add("B_Root", -1, vec3(0.0f));
    s.add("B_Hips", kRoot, vec3(0, p.hipY, 0));
    s.add("B_Spine", kHips, vec3(0, p.spineY, 0));
    s.add("B_Head", kSpine, vec3(0, p.headY, 0));
    s.add("B_UpperArm.L", kSpine, vec3(p.shoulderX, p.shoulderY, 0));
    s.add("B_LowerArm.L", kUpperArmL, vec3(p.shoulderX, p.elbowY, 0));
    s.add("B_Hand.L", kLowerArmL, vec3(p.shoulderX, p.handY, 0));
    s.add("B_Weapon.L", kHandL, vec3(p.shoulderX, p.handY - 0.1f, 0.05f));
    s.add("B_UpperArm.R", kSpine, vec3(-p.shoulderX, p.shoulderY, 0));
    s.add("B_LowerArm.R", kUpperArmR, vec3(-p.shoulderX, p.elbowY, 0));
    s.add("B_Hand.R", kLowerArmR, vec3(-p.shoulderX, p.handY, 0));
    s.add("B_Thigh.L", kHips, vec3(p.hipX, p.hipY - 0.1f, 0));
    s.add("B_Shin.L", kThighL, vec3(p.hipX, p.kneeY, 0));
    s.add("B_Foot.L", kShinL, vec3(p.hipX, p.ankleY, 0));
    s.add("B_Thigh.R", kHips, vec3(-p.hipX, p.hipY - 0.1f, 0));
    s.add("B_Shin.R", kThighR, vec3(-p.hipX, p.kneeY, 0));
    s.add("B_Foot.R", kShinR, vec3(-p.hipX, p.ankleY, 0));
    return s;
}

// ---------------------------------------------------------------- clips

namespace {

// Angles are in degrees. This replaces the joint's rotation rather than adding to it, so when a
// clip sets a joint twice the later call wins. A negative pitch swings a hanging limb forward.
void rot(Pose& p, int j, float pitch, float yaw = 0.0f, float roll = 0.0f) {
    p[size_t(j)].rotation = euler(pitch, yaw, roll);
}

// Arms a little out, sword raised forward: the stance most clips start from.
void stance(Pose& p, float breathe = 0.0f) {
    rot(p, kUpperArmL, -10.0f, 0.0f, 10.0f + breathe * 2.0f);
    rot(p, kLowerArmL, -40.0f);
    rot(p, kHandL, 15.0f);
    rot(p, kUpperArmR, 5.0f, 0.0f, -10.0f - breathe * 2.0f);
    rot(p, kLowerArmR, -25.0f);
    rot(p, kSpine, 3.0f + breathe * 1.5f);
    rot(p, kThighL, -4.0f, 0.0f, 3.0f);
    rot(p, kThighR, 4.0f, 0.0f, -3.0f);
}

// Bent knees with the hips lowered by `drop` (in rig units of the clip).
void crouch(Pose& p, float amount, float unit) {
    p[kHips].offset.y -= 0.45f * amount * unit;
    rot(p, kThighL, -45.0f * amount, 0.0f, 4.0f);
    rot(p, kThighR, -45.0f * amount, 0.0f, -4.0f);
    rot(p, kShinL, 80.0f * amount);
    rot(p, kShinR, 80.0f * amount);
    rot(p, kFootL, -35.0f * amount);
    rot(p, kFootR, -35.0f * amount);
    rot(p, kSpine, 25.0f * amount);
}

// One sword swing in overlapping phases: wind up until 0.2, sweep from 0.15 to 0.65, settle from
// 0.75. With fromYaw 70 and toYaw -95 the arm draws back towards 70, cuts through to -95 and
// relaxes to -57. The spine follows at half those angles without settling, and the legs end in a
// lunge, as they depend on the sweep alone.
void strike(Pose& p, float t, float unit, float fromYaw, float toYaw, float pitch, float twist) {
    float wind = ease(0.0f, 0.2f, t);
    float sweep = ease(0.15f, 0.65f, t);
    float settle = ease(0.75f, 1.0f, t);
    float yaw = blendTo(blendTo(0.0f, fromYaw, wind), toYaw, sweep);
    yaw = blendTo(yaw, toYaw * 0.6f, settle);
    rot(p, kUpperArmL, pitch, yaw, 15.0f);
    rot(p, kLowerArmL, -25.0f);
    rot(p, kHandL, 55.0f, 0.0f, 0.0f);
    float body = blendTo(blendTo(0.0f, fromYaw * 0.5f, wind), toYaw * 0.5f, sweep);
    rot(p, kSpine, 10.0f, body + twist, 0.0f);
    rot(p, kUpperArmR, 20.0f - 30.0f * sweep, 0.0f, -30.0f);
    rot(p, kLowerArmR, -40.0f);
    rot(p, kThighL, -25.0f * sweep, 0.0f, 4.0f);
    rot(p, kShinL, 20.0f * sweep);
    rot(p, kThighR, 15.0f * sweep, 0.0f, -4.0f);
    p[kHips].offset.y -= 0.15f * sweep * unit;
    p[kHips].offset.z += 0.2f * sweep * unit;
}

}  // namespace

// `u` scales the offsets, while rotations need no scaling. The lambdas capture by value, so they
// remain valid after this function returns. The clips flagged true are built from whole sine
// cycles, so their pose at time 1 equals the one at 0; a change to them must keep that or the loop
// will jump.
std::vector<Clip> humanoidClips(float u) {
    const float pi = glm::pi<float>();
    std::vector<Clip> clips;
    clips.push_back({"Idle", 30, true, [=](float t, Pose& p) {
        float b = std::sin(t * 2.0f * pi);
        stance(p, b);
        // Adding 1 keeps the offset between -0.06 u and 0, so breathing never lifts the figure
        // above its rest height.
        p[kHips].offset.y = -0.03f * u * (1.0f + b);
        rot(p, kHead, -2.0f * b, 4.0f * std::sin(t * pi * 2.0f + 1.0f));
    }});
    clips.push_back({"Run", 20, true, [=](float t, Pose& p) {
        float ph = t * 2.0f * pi, s = std::sin(ph), c = std::cos(ph);
        rot(p, kThighL, -40.0f * s);
        rot(p, kThighR, 40.0f * s);
        // A knee folds while its thigh swings forward, when the cosine is positive for the left
        // leg and negative for the right, and is nearly straight otherwise. At time 0 the left
        // shin is at 77 degrees and the right at 12.
        rot(p, kShinL, 12.0f + 65.0f * std::max(0.0f, c));
        rot(p, kShinR, 12.0f + 65.0f * std::max(0.0f, -c));
        rot(p, kFootL, -10.0f * s);
        rot(p, kFootR, 10.0f * s);
        // Each arm swings against the leg on its own side, as in a natural run.
        rot(p, kUpperArmL, 35.0f * s, 0.0f, 12.0f);
        rot(p, kLowerArmL, -55.0f);
        rot(p, kHandL, 25.0f);
        rot(p, kUpperArmR, -35.0f * s, 0.0f, -12.0f);
        rot(p, kLowerArmR, -60.0f);
        rot(p, kSpine, 14.0f, 10.0f * s);
        // Turns the hips against the spine, so the two yaws cancel and the chest keeps facing
        // ahead.
        rot(p, kHips, 0.0f, -10.0f * s);
        rot(p, kHead, -8.0f);
        // The hips are highest as the legs pass each other and 0.12 u lower at full stride, where
        // spread legs reach less far down.
        p[kHips].offset.y = u * (0.12f * std::fabs(c) - 0.12f);
    }});
    clips.push_back({"PushWalk", 24, true, [=](float t, Pose& p) {
        float ph = t * 2.0f * pi, s = std::sin(ph), c = std::cos(ph);
        // Pitches add up along the joint chain: hips and spine lean 40 degrees together, and the
        // head takes back 25 of them to look ahead.
        rot(p, kHips, 12.0f);
        rot(p, kSpine, 28.0f);
        rot(p, kHead, -25.0f);
        rot(p, kUpperArmL, -95.0f + 5.0f * s, 0.0f, 8.0f);
        rot(p, kUpperArmR, -95.0f - 5.0f * s, 0.0f, -8.0f);
        rot(p, kLowerArmL, -15.0f);
        rot(p, kLowerArmR, -15.0f);
        rot(p, kThighL, -30.0f - 25.0f * s);
        rot(p, kThighR, -30.0f + 25.0f * s);
        rot(p, kShinL, 30.0f + 30.0f * std::max(0.0f, c));
        rot(p, kShinR, 30.0f + 30.0f * std::max(0.0f, -c));
        p[kHips].offset = vec3(0.0f, -0.25f * u + 0.05f * u * std::fabs(c), -0.25f * u);
    }});
    clips.push_back({"StrikeFore", 11, false, [=](float t, Pose& p) { strike(p, t, u, 70.0f, -95.0f, -60.0f, 0.0f); }});
    clips.push_back({"StrikeBack", 11, false, [=](float t, Pose& p) {
        strike(p, t, u, -90.0f, 75.0f, -75.0f, -10.0f);
        // Must follow strike(), which sets this same hand to its own angle.
        p[kHandL].rotation = euler(50.0f, 0.0f, 180.0f * ease(0.0f, 0.3f, t));  // turn the edge for the backhand
    }});
    clips.push_back({"Talk", 30, true, [=](float t, Pose& p) {
        float ph = t * 2.0f * pi;
        // The stance still supplies the left elbow and hand and the legs; the calls below replace
        // the rest. Forearm, hand and nod run at twice the pace of the upper arm.
        stance(p);
        rot(p, kUpperArmR, -35.0f + 18.0f * std::sin(ph), 15.0f, -15.0f);
        rot(p, kLowerArmR, -55.0f + 25.0f * std::sin(ph * 2.0f));
        rot(p, kHandR, 0.0f, 0.0f, 30.0f * std::sin(ph * 2.0f));
        rot(p, kUpperArmL, -15.0f - 10.0f * std::sin(ph + 1.0f), 0.0f, 12.0f);
        rot(p, kHead, 6.0f * std::sin(ph * 2.0f), 10.0f * std::sin(ph), 4.0f * std::sin(ph));
        rot(p, kSpine, 4.0f, 5.0f * std::sin(ph));
    }});
    clips.push_back({"Jump", 8, false, [=](float t, Pose& p) {
        // The crouch is deepest at 0.4 and gone by 0.8, while the stretch starts at 0.45, so the
        // two blend. The arms go from 30 degrees back to 120 forward and overhead.
        float down = ease(0.0f, 0.4f, t) * (1.0f - ease(0.4f, 0.8f, t));
        float up = ease(0.45f, 1.0f, t);
        crouch(p, down, u);
        rot(p, kUpperArmL, 30.0f * down - 120.0f * up, 0.0f, 15.0f);
        rot(p, kUpperArmR, 30.0f * down - 120.0f * up, 0.0f, -15.0f);
        rot(p, kLowerArmL, -30.0f);
        rot(p, kLowerArmR, -30.0f);
        rot(p, kHead, -15.0f * up);
        // Lifts the left leg for the take-off. Without the condition these calls would overwrite
        // the crouched left leg with zeros before the stretch begins.
        if (up > 0.0f) {
            rot(p, kThighL, -20.0f * up);
            rot(p, kShinL, 40.0f * up);
        }
    }});
    clips.push_back({"Air", 10, false, [=](float t, Pose& p) {
        // A slow drift that peaks mid-clip at 0.2 and returns to nothing, so the arms move by just
        // 4 degrees: -100 to -96 and back.
        float w = std::sin(t * pi) * 0.2f;
        rot(p, kUpperArmL, -100.0f + 20.0f * w, 0.0f, 35.0f);
        rot(p, kUpperArmR, -100.0f + 20.0f * w, 0.0f, -35.0f);
        rot(p, kLowerArmL, -30.0f);
        rot(p, kLowerArmR, -30.0f);
        rot(p, kThighL, -55.0f - 10.0f * w);
        rot(p, kThighR, -20.0f);
        rot(p, kShinL, 85.0f);
        rot(p, kShinR, 60.0f + 15.0f * w);
        rot(p, kSpine, 8.0f);
    }});
    clips.push_back({"Land", 8, false, [=](float t, Pose& p) {
        float hit = ease(0.0f, 0.3f, t) * (1.0f - ease(0.35f, 1.0f, t));
        stance(p);
        // The second term gives a crouch of 0.1 at the moment of contact and fades as the impact
        // takes over. The amount goes from 0.1 to 0.9 at time 0.3, then back to 0.
        crouch(p, 0.9f * hit + 0.1f * (1.0f - ease(0.0f, 0.3f, t)), u);
        rot(p, kUpperArmL, 20.0f * hit - 10.0f, 0.0f, 10.0f + 40.0f * hit);
        rot(p, kUpperArmR, 20.0f * hit, 0.0f, -10.0f - 40.0f * hit);
    }});
    clips.push_back({"Hit1", 10, false, [=](float t, Pose& p) {
        // The recoil is full at 0.2 and eases back to 0.3, not to 0, so the clip ends with the
        // figure still leaning back.
        float k = ease(0.0f, 0.2f, t) * (1.0f - 0.7f * ease(0.4f, 1.0f, t));
        stance(p);
        rot(p, kSpine, -25.0f * k, 0.0f, 8.0f * k);
        rot(p, kHead, -25.0f * k, 10.0f * k);
        rot(p, kUpperArmL, 25.0f * k, 0.0f, 10.0f + 45.0f * k);
        rot(p, kUpperArmR, 25.0f * k, 0.0f, -10.0f - 45.0f * k);
        rot(p, kThighL, 10.0f * k);
        rot(p, kThighR, -25.0f * k);
        rot(p, kShinR, 30.0f * k);
        p[kHips].offset = vec3(0.0f, -0.15f * k * u, -0.35f * k * u);
    }});
    clips.push_back({"Die", 120, false, [=](float t, Pose& p) {
        // Knees give, then the body topples backwards and lies on the ground; the game
        // plays this at ten times the usual rate.
        float buckle = ease(0.0f, 0.25f, t);
        float fall = ease(0.15f, 0.6f, t);
        float bounce = std::sin(ease(0.6f, 0.75f, t) * pi) * 0.08f;
        // Turning the root tips the whole figure about a point on the ground between its feet. The
        // bounce adds at most 0.64 degrees after the fall.
        p[kRoot].rotation = euler(-88.0f * fall + 8.0f * bounce);
        // Lifts the body while it tips over; at ground height the back half of the lying figure
        // would be below the floor.
        p[kRoot].offset = vec3(0.0f, 0.5f * u * fall, 1.2f * u * fall);
        crouch(p, 0.6f * buckle * (1.0f - fall), u);
        rot(p, kUpperArmL, -30.0f * fall, 0.0f, 20.0f + 60.0f * fall);
        rot(p, kUpperArmR, -30.0f * fall, 0.0f, -20.0f - 60.0f * fall);
        rot(p, kLowerArmL, -20.0f);
        rot(p, kLowerArmR, -35.0f * fall);
        rot(p, kHead, -10.0f * fall, 25.0f * fall);
        rot(p, kThighL, -20.0f * fall, 0.0f, 10.0f * fall);
        rot(p, kThighR, -5.0f * fall, 0.0f, -8.0f * fall);
        rot(p, kShinL, 35.0f * fall);
    }});
    clips.push_back({"BlockVert", 8, false, [=](float t, Pose& p) {
        // Full at 0.35 and then held, so the guard stays up for the rest of the clip. The arms yaw
        // in opposite directions, which brings both in front of the body.
        float k = ease(0.0f, 0.35f, t);
        stance(p);
        crouch(p, 0.3f * k, u);
        rot(p, kUpperArmL, -55.0f * k - 10.0f, -40.0f * k, 10.0f);
        rot(p, kLowerArmL, -40.0f - 10.0f * k);
        rot(p, kHandL, 15.0f - 15.0f * k, 0.0f, 0.0f);
        rot(p, kUpperArmR, -50.0f * k, 30.0f * k, -10.0f);
        rot(p, kLowerArmR, -60.0f * k);
        rot(p, kHead, 10.0f * k);
    }});
    clips.push_back({"Get", 14, false, [=](float t, Pose& p) {
        // Both arms end at -170 degrees, almost straight up, and stay there from 0.45 on.
        float k = ease(0.0f, 0.45f, t);
        rot(p, kUpperArmL, -10.0f - 160.0f * k, 0.0f, 10.0f + 5.0f * k);
        rot(p, kUpperArmR, -10.0f - 160.0f * k, 0.0f, -10.0f - 5.0f * k);
        rot(p, kLowerArmL, -15.0f * k);
        rot(p, kLowerArmR, -15.0f * k);
        rot(p, kHandL, 90.0f * k);
        rot(p, kSpine, -10.0f * k);
        rot(p, kHead, -25.0f * k);
        rot(p, kThighL, 0.0f, 0.0f, 8.0f * k);
        rot(p, kThighR, 0.0f, 0.0f, -8.0f * k);
    }});
    clips.push_back({"Roll", 15, false, [=](float t, Pose& p) {
        // The body is curled from 0.25 to 0.75 and opens again by the end.
        float tuck = ease(0.0f, 0.25f, t) * (1.0f - ease(0.75f, 1.0f, t));
        float spin = ease(0.1f, 0.9f, t);
        // Turning the hips instead of the root spins the figure about its middle, not its feet. A
        // full 360 degrees ends in the starting direction, so nothing has to be undone afterwards.
        p[kHips].rotation = euler(360.0f * spin);
        // The drop brings the curled body down, as its folded legs no longer hold it at standing
        // height.
        p[kHips].offset.y = -1.1f * u * tuck;
        rot(p, kSpine, 60.0f * tuck);
        rot(p, kHead, 40.0f * tuck);
        rot(p, kThighL, -110.0f * tuck);
        rot(p, kThighR, -110.0f * tuck);
        rot(p, kShinL, 130.0f * tuck);
        rot(p, kShinR, 130.0f * tuck);
        rot(p, kUpperArmL, -60.0f * tuck, 0.0f, 10.0f);
        rot(p, kUpperArmR, -60.0f * tuck, 0.0f, -10.0f);
        rot(p, kLowerArmL, -90.0f * tuck);
        rot(p, kLowerArmR, -90.0f * tuck);
    }});
    clips.push_back({"Pose", 20, false, [=](float t, Pose& p) {
        float k = ease(0.0f, 0.4f, t);
        // Hips and spine roll and yaw in opposite directions, which gives the body its bent line
        // while keeping the chest close to forward.
        rot(p, kHips, 0.0f, 15.0f * k, 6.0f * k);
        p[kHips].offset.x = 0.12f * u * k;
        rot(p, kSpine, -5.0f * k, -10.0f * k, -8.0f * k);
        rot(p, kUpperArmL, -10.0f, 0.0f, 10.0f + 140.0f * k);
        rot(p, kLowerArmL, -30.0f * k);
        rot(p, kUpperArmR, 10.0f * k, 0.0f, -10.0f - 35.0f * k);
        rot(p, kLowerArmR, -100.0f * k, 0.0f, 0.0f);
        rot(p, kHead, -10.0f * k, 20.0f * k, 12.0f * k);
        rot(p, kThighR, -20.0f * k, 0.0f, -8.0f * k);
        rot(p, kShinR, 25.0f * k);
    }});
    clips.push_back({"Wave", 20, true, [=](float t, Pose& p) {
        float s = std::sin(t * 2.0f * pi);
        stance(p);
        // The upper arm stays raised and still; the forearm, hand, head and spine do the waving.
        rot(p, kUpperArmR, -20.0f, 0.0f, -145.0f);
        rot(p, kLowerArmR, 0.0f, 0.0f, 30.0f * s);
        rot(p, kHandR, 0.0f, 0.0f, 15.0f * s);
        rot(p, kHead, -5.0f, 0.0f, 6.0f * s);
        rot(p, kSpine, 2.0f, 0.0f, 4.0f * s);
    }});
    return clips;
}

// ---------------------------------------------------------------- body

BodyPaint humanPaint() {
    using namespace human;
    auto s = [](int slot) { return kSheet.uv(slot); };
    // The values are matched to the fields of BodyPaint by position and share one type, so
    // swapping two would compile and silently colour the wrong parts.
    return BodyPaint{s(kSkin), s(kFace), s(kHair), s(kTop), s(kBelt), s(kLegs), s(kBoots), s(kApron),
                     s(kHat), s(kHatTrim), s(kMetal), s(kGloves), s(kBeard), s(kRobe), s(kRobeTrim), s(kAccent)};
}

namespace {

// A round brim, a crown narrowing (or widening) from `crownBottom` to `crownTop`, a band.
void brimmedHat(MeshBuilder& m, const BodyPaint& c, float top, float brim, float crownBottom, float crownTop,
                float crownHeight) {
    const float turn = 0.39f;  // flat sides face front and back
    m.setPaint(c.hat);
    m.prism(vec3(0, top - 0.15f, 0), brim + 0.05f, brim - 0.05f, 0.1f, 8, turn);
    m.prism(vec3(0, top - 0.1f, 0), crownBottom, crownTop, crownHeight, 8, turn);
    m.setPaint(c.hatTrim);
    // The band sits 0.02 outside the crown and slopes the same way: for the straw hat it goes from
    // 0.64 to 0.62, for the tall one, which widens, from 0.57 to 0.59.
    float band = crownBottom + 0.02f;
    m.prism(vec3(0, top - 0.05f, 0), band, band - 0.02f * (crownBottom > crownTop ? 1.0f : -1.0f), 0.16f, 8, turn, false);
}

// Expects the head joint to be set already. `top` is the crown of the head and hx and hz are half
// its width and depth; the box-shaped hats grow with them, while brims and the pointed hat have
// fixed widths.
void buildHat(MeshBuilder& m, const HumanStyle& st, const BodyPaint& c, float top, float hx, float hz) {
    switch (st.hat) {
    case Hat::None:
        break;
    case Hat::Band:
        m.setPaint(c.hat);
        m.box(vec3(-hx - 0.05f, top - 0.5f, -hz - 0.05f), vec3(hx + 0.05f, top - 0.3f, hz + 0.05f));
        m.box(vec3(-0.1f, top - 0.75f, -hz - 0.35f), vec3(0.1f, top - 0.4f, -hz - 0.02f));  // the knot's tails
        break;
    case Hat::Cap:
        m.setPaint(c.hat);
        m.box(vec3(-hx - 0.06f, top - 0.25f, -hz - 0.06f), vec3(hx + 0.06f, top + 0.2f, hz + 0.02f));
        m.setPaint(c.hatTrim);
        m.box(vec3(-hx + 0.05f, top - 0.25f, hz), vec3(hx - 0.05f, top - 0.15f, hz + 0.45f));
        break;
    case Hat::Flat:
        m.setPaint(c.accent);
        m.taper(vec3(0, top - 0.25f, 0.05f), vec2(hx + 0.08f, hz + 0.12f), vec2(hx + 0.15f, hz + 0.2f), 0.3f,
                vec2(0.0f, 0.12f));
        break;
    case Hat::Straw:
        brimmedHat(m, c, top, 1.1f, 0.62f, 0.5f, 0.5f);
        break;
    case Hat::Wizard:
        m.setPaint(c.hat);
        m.prism(vec3(0, top - 0.15f, 0), 1.05f, 0.95f, 0.1f, 8, 0.39f);
        // The cone is two pieces so that it can bend. The second starts where the first ends, at
        // top - 0.08 + 0.8 = top + 0.72, with the same 0.3 width and its -0.1 shift, then sags
        // backwards to a point.
        m.taper(vec3(0, top - 0.08f, 0), vec2(0.58f, 0.58f), vec2(0.3f, 0.3f), 0.8f, vec2(0.0f, -0.1f));
        m.taper(vec3(0, top + 0.72f, -0.1f), vec2(0.3f, 0.3f), vec2(0.02f, 0.02f), 0.75f, vec2(0.0f, -0.45f));
        m.setPaint(c.hatTrim);
        m.taper(vec3(0, top - 0.06f, 0), vec2(0.6f, 0.6f), vec2(0.57f, 0.57f), 0.16f);
        break;
    case Hat::Hood:
        m.setPaint(c.hat);
        // Built from a back, two sides and a brow, which leaves the face open; one box would cover
        // it.
        m.box(vec3(-hx - 0.14f, top - 1.2f, -hz - 0.14f), vec3(hx + 0.14f, top + 0.18f, hz - 0.25f));
        m.box(vec3(-hx - 0.14f, top - 1.2f, hz - 0.25f), vec3(-hx + 0.02f, top + 0.18f, hz + 0.12f));
        m.box(vec3(hx - 0.02f, top - 1.2f, hz - 0.25f), vec3(hx + 0.14f, top + 0.18f, hz + 0.12f));
        m.box(vec3(-hx + 0.02f, top, hz - 0.25f), vec3(hx - 0.02f, top + 0.18f, hz + 0.12f));
        m.taper(vec3(0, top + 0.18f, -0.15f), vec2(0.35f, 0.35f), vec2(0.02f, 0.02f), 0.5f, vec2(0.0f, -0.35f));
        break;
    case Hat::Helm: {
        // The helm's front lies 0.08 ahead of the head and hides its face, so the fifth side, the
        // front, repeats the face paint.
        std::array<UvRect, 6> helm = {c.metal, c.metal, c.metal, c.metal, c.face, c.metal};
        m.box(vec3(-hx - 0.1f, top - 1.15f, -hz - 0.1f), vec3(hx + 0.1f, top + 0.12f, hz + 0.08f), helm);
        m.setPaint(c.robeTrim);
        m.box(vec3(-0.08f, top + 0.12f, -hz - 0.1f), vec3(0.08f, top + 0.4f, hz + 0.05f));  // the crest
        break;
    }
    case Hat::Scarf:
        m.setPaint(c.hat);
        m.box(vec3(-hx - 0.08f, top - 0.6f, -hz - 0.1f), vec3(hx + 0.08f, top + 0.1f, hz - 0.1f));
        m.box(vec3(-hx - 0.08f, top - 0.25f, hz - 0.1f), vec3(hx + 0.08f, top + 0.1f, hz + 0.06f));
        m.setPaint(c.hatTrim);
        m.ball(vec3(0.0f, top - 0.65f, -hz - 0.15f), vec3(0.22f), 3, 5);
        break;
    case Hat::Tall:
        brimmedHat(m, c, top, 0.92f, 0.55f, 0.6f, 1.1f);
        break;
    case Hat::Beret:
        m.setPaint(c.hat);
        m.taper(vec3(0.1f, top - 0.15f, 0), vec2(hx + 0.12f, hz + 0.12f), vec2(hx + 0.2f, hz + 0.05f), 0.3f,
                vec2(0.15f, -0.05f));
        m.setPaint(c.hatTrim);
        m.box(vec3(0.15f, top + 0.15f, -0.05f), vec3(0.3f, top + 0.35f, 0.1f));
        break;
    }
}

}  // namespace

void buildHumanBody(MeshBuilder& m, const Proportions& p, const HumanStyle& st, const BodyPaint& c) {
    // The style thickens or thins parts but does not move a joint, so one skeleton and one set of
    // clips suit each build. Just the head also grows in height.
    float b = st.bulk, l = st.limb, h = st.head;
    UvRect top = st.robeTop ? c.robe : c.top;
    // Legs and boots.
    for (int side : {1, -1}) {
        float x = side * p.hipX;
        m.setJoint(side > 0 ? kThighL : kThighR);
        m.setPaint(c.legs);
        // Thigh and shin overlap by 0.1 round the knee, so no gap shows when it bends. The elbow
        // is built the same way.
        m.box(vec3(x - 0.22f * l, p.kneeY - 0.05f, -0.23f * l), vec3(x + 0.22f * l, p.hipY, 0.23f * l));
        m.setJoint(side > 0 ? kShinL : kShinR);
        m.box(vec3(x - 0.18f * l, p.ankleY + 0.1f, -0.19f * l), vec3(x + 0.18f * l, p.kneeY + 0.05f, 0.19f * l));
        m.setJoint(side > 0 ? kFootL : kFootR);
        m.setPaint(c.boots);
        // The sole lies at y = 0, the ground, and the toe reaches further forward than the heel
        // does back.
        m.box(vec3(x - 0.23f * l, 0.0f, -0.26f), vec3(x + 0.23f * l, p.ankleY + 0.28f, 0.44f));
    }
    // Pelvis and belt.
    m.setJoint(kHips);
    m.setPaint(c.legs);
    m.box(vec3(-0.52f * b, p.hipY - 0.32f, -0.31f - st.belly * 0.5f), vec3(0.52f * b, p.hipY + 0.25f, 0.31f + st.belly * 0.5f));
    m.setPaint(c.belt);
    // Slightly larger than the pelvis in width and depth, belly included, so that the belt shows
    // outside it.
    m.box(vec3(-0.55f * b, p.hipY + 0.12f, -0.34f - st.belly * 0.6f), vec3(0.55f * b, p.hipY + 0.38f, 0.34f + st.belly * 0.6f));
    if (st.skirt != Skirt::None) {
        // The hem height varies but the waist does not: the height passed below always brings the
        // top to hipY + 0.3. The skirt belongs to the hips and so does not bend with the knees.
        float bottom = st.skirt == Skirt::Short ? p.kneeY - 0.1f : p.ankleY + 0.05f;
        float width = st.skirt == Skirt::Dress ? 1.25f : (st.skirt == Skirt::Long ? 0.9f : 0.75f);
        m.setPaint(c.robe);
        m.prism(vec3(0, bottom, 0), width * b, 0.58f * b, p.hipY + 0.3f - bottom, 8, 0.39f);
        m.setPaint(c.robeTrim);
        m.prism(vec3(0, bottom - 0.02f, 0), width * b + 0.05f, width * b + 0.02f, 0.2f, 8, 0.39f, false);
    }
    if (st.apron) {
        m.setPaint(c.apron);
        // The lower half of the apron moves with the hips and the bib below with the spine, so it
        // can fold at the waist.
        m.box(vec3(-0.48f * b, p.kneeY + 0.05f, 0.3f + st.belly * 0.5f), vec3(0.48f * b, p.hipY + 0.3f, 0.4f + st.belly * 0.5f));
    }
    // Torso.
    m.setJoint(kSpine);
    m.setPaint(top);
    float chestTop = p.shoulderY + 0.15f;
    m.taper(vec3(0, p.hipY + 0.3f, 0), vec2(0.52f * b, 0.31f + st.belly), vec2(0.7f * b, 0.36f + st.belly * 0.3f),
            chestTop - p.hipY - 0.3f);
    if (st.apron) {
        m.setPaint(c.apron);
        // Starts further out and leans back by 0.6 of the belly, following the front of the torso,
        // which slopes in from the full belly to 0.3 of it.
        m.taper(vec3(0, p.hipY + 0.3f, 0.3f + st.belly * 0.9f), vec2(0.42f * b, 0.05f), vec2(0.38f * b, 0.05f),
                chestTop - p.hipY - 0.65f, vec2(0.0f, -st.belly * 0.6f));
    }
    if (st.cape) {
        m.setPaint(c.robeTrim);
        // The height is chosen so that the cape ends 0.1 below the top of the chest, wherever the
        // knees are.
        m.taper(vec3(0, p.kneeY - 0.4f, -0.62f), vec2(0.95f * b, 0.05f), vec2(0.7f * b, 0.05f),
                chestTop - p.kneeY + 0.3f, vec2(0.0f, 0.2f));
    }
    // Arms.
    for (int side : {1, -1}) {
        float x = side * p.shoulderX;
        m.setJoint(side > 0 ? kUpperArmL : kUpperArmR);
        m.setPaint(top);
        m.box(vec3(x - 0.19f * l, p.elbowY - 0.05f, -0.2f * l), vec3(x + 0.19f * l, p.shoulderY + 0.15f, 0.2f * l));
        if (st.pauldrons) {
            // Joined to the upper arm, so the plate lifts with it.
            m.setPaint(c.metal);
            m.taper(vec3(x + side * 0.05f, p.shoulderY - 0.2f, 0), vec2(0.34f, 0.32f), vec2(0.2f, 0.22f), 0.55f,
                    vec2(side * 0.05f, 0.0f));
        }
        m.setJoint(side > 0 ? kLowerArmL : kLowerArmR);
        m.setPaint(st.bareForearms ? c.skin : top);
        m.box(vec3(x - 0.16f * l, p.handY + 0.1f, -0.17f * l), vec3(x + 0.16f * l, p.elbowY + 0.05f, 0.17f * l));
        if (st.robeTop) {
            m.setPaint(c.robeTrim);
            m.box(vec3(x - 0.22f * l, p.handY + 0.08f, -0.23f * l), vec3(x + 0.22f * l, p.handY + 0.3f, 0.23f * l));
        }
        m.setJoint(side > 0 ? kHandL : kHandR);
        m.setPaint(st.gloves ? c.gloves : c.skin);
        m.box(vec3(x - 0.17f, p.handY - 0.32f, -0.16f), vec3(x + 0.17f, p.handY + 0.12f, 0.18f));
    }
    if (st.staff) {
        m.setJoint(kHandR);
        m.setPaint(c.belt);
        // The staff reaches from 2.2 below the hand to 2.4 above it, and the ball overlaps its
        // end. It is fixed to the right hand and follows its turns, leaving the left to the weapon
        // joint.
        m.prism(vec3(-p.shoulderX, p.handY - 2.2f, 0.0f), 0.09f, 0.09f, 4.6f, 5);
        m.setPaint(c.accent);
        m.ball(vec3(-p.shoulderX, p.handY + 2.55f, 0.0f), vec3(0.28f), 3, 6);
    }
    // Head.
    m.setJoint(kHead);
    float hx = 0.56f * h, hz = 0.5f * h, y0 = p.headY - 0.05f, y1 = p.headY + 1.08f * h;
    // The six paints are given per side: the third is the top, the fifth the front and the sixth
    // the back, so the face looks along +z.
    m.box(vec3(-hx, y0, -hz), vec3(hx, y1, hz), {c.skin, c.skin, c.hair, c.skin, c.face, c.hair});
    m.setPaint(c.skin);
    m.box(vec3(-0.1f, y0 + 0.25f * h, hz), vec3(0.1f, y0 + 0.5f * h, hz + 0.12f));  // nose
    m.box(vec3(hx, y0 + 0.35f * h, -0.1f), vec3(hx + 0.08f, y0 + 0.62f * h, 0.12f));
    m.box(vec3(-hx - 0.08f, y0 + 0.35f * h, -0.1f), vec3(-hx, y0 + 0.62f * h, 0.12f));
    // A helm or hood encloses this block of hair, which would be hidden. It stops at about half
    // the head's depth in front to leave the face free.
    if (st.hat != Hat::Helm && st.hat != Hat::Hood) {
        m.setPaint(c.hair);
        m.box(vec3(-hx - 0.05f, y1 - 0.3f * h, -hz - 0.06f), vec3(hx + 0.05f, y1 + 0.08f, hz * 0.55f));
    }
    if (st.longHair) {
        m.setPaint(c.hair);
        // Reaches from below the shoulder to the top of the head, but belongs to the head and
        // turns with it.
        m.taper(vec3(0, p.shoulderY - 0.4f, -hz - 0.1f), vec2(hx + 0.12f, 0.22f), vec2(hx + 0.08f, 0.25f),
                y1 - p.shoulderY + 0.4f, vec2(0.0f, 0.1f));
    }
    if (st.bun) {
        m.setPaint(c.hair);
        m.ball(vec3(0.0f, y1 + 0.1f, -hz * 0.5f), vec3(0.34f), 3, 6);
    }
    if (st.beard) {
        m.setPaint(c.beard);
        // Length extends the beard downwards alone: the base drops by `len` and the height grows
        // by as much, so the top stays at 0.38 h above the chin. longBeard has no effect without
        // beard.
        float len = st.longBeard ? 0.9f : 0.35f;
        m.taper(vec3(0, y0 - len, hz - 0.05f), vec2(0.2f, 0.1f), vec2(hx - 0.02f, 0.14f), len + 0.38f * h,
                vec2(0.0f, 0.02f));
    }
    if (st.horns) {
        m.setPaint(c.hatTrim);
        for (int side : {1, -1})
            m.taper(vec3(side * (hx - 0.12f), y1 - 0.05f, 0.0f), vec2(0.13f, 0.13f), vec2(0.02f, 0.02f), 0.7f,
                    vec2(side * 0.35f, 0.0f));
    }
    if (st.ears) {
        m.setPaint(c.skin);
        for (int side : {1, -1})
            m.taper(vec3(side * (hx + 0.02f), y0 + 0.45f * h, 0.0f), vec2(0.04f, 0.12f), vec2(0.02f, 0.02f), 0.5f,
                    vec2(side * 0.45f, -0.1f));
    }
    // Comes last and relies on the head joint still being set.
    buildHat(m, st, c, y1, hx, hz);
}

ModelFile humanoidModel(const std::string& path, const std::string& material, const HumanStyle& style,
                        bool withClips) {
    ModelFile f;
    f.path = path;
    f.material = material;
    // The skeleton and the body must get the same proportions, or limbs would turn about points
    // beside their joints. Without clips the model still has its skeleton.
    Proportions p;
    f.skeleton = humanoidSkeleton(p);
    buildHumanBody(f.mesh, p, style, humanPaint());
    if (withClips)
        f.clips = humanoidClips(1.0f);
    return f;
}
