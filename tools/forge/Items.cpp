/*
 * Builds the weapon, pickup and effect models out of simple shapes. Each maker starts a ModelFile
 * with model(), adds shapes to its MeshBuilder and returns it, and itemModels() gathers the
 * results in one list. The builder's paint and matrix stay in force until changed, so a maker sets
 * the paint before the shapes that use it and matches each push with a pop. Outlines handed to
 * extrude run counter-clockwise, which turns the faces and side walls outwards.
 */
#include "Items.h"
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

using glm::vec2;
using glm::vec3;

namespace {

const float kPi = glm::pi<float>();
// The swords and the axe take their slots from this one layout, so the pictures they use must
// place grip, guard and blade alike.
const Atlas kBladeAtlas{32, 2};

ModelFile model(const char* path, const char* material) {
    ModelFile f;
    f.path = path;
    f.material = material;
    return f;
}

UvRect bladeSlot(int slot) {
    return kBladeAtlas.uv(slot);
}

// Corners run counter-clockwise from angle `turn`, and the first is not repeated, as extrude
// closes the loop itself. Eight sides turned by kPi / 8 put corners at 22.5 degrees, 67.5 degrees
// and so on, which leaves flat sides at the top and bottom.
std::vector<vec2> circle(int sides, float radius, vec2 centre = vec2(0.0f), float turn = 0.0f) {
    std::vector<vec2> out;
    for (int i = 0; i < sides; ++i) {
        float a = turn + 2 * kPi * i / sides;
        out.push_back(centre + vec2(std::cos(a), std::sin(a)) * radius);
    }
    return out;
}

// Hilts: the grip sits on the hand's origin and the blade points up (+y), the way
// the actors carry them.
void hilt(MeshBuilder& m, float guardWidth) {
    m.setPaint(bladeSlot(blade::kGrip));
    m.box(vec3(-0.09f, -0.5f, -0.09f), vec3(0.09f, 0.3f, 0.09f));
    m.setPaint(bladeSlot(blade::kGuard));
    // The pommel spans y -0.75 to -0.45 and so overlaps the grip's lower end at -0.5. The guard
    // below ends at y 0.46, where the sword blades begin.
    m.ball(vec3(0, -0.6f, 0), vec3(0.15f), 2, 4);
    m.box(vec3(-guardWidth, 0.3f, -0.13f), vec3(guardWidth, 0.46f, 0.13f));
}

ModelFile sword() {
    ModelFile f = model("models/swordsword.iqm", "models/sword.png");
    hilt(f.mesh, 0.5f);
    f.mesh.extrude({{-0.17f, 0.46f}, {0.17f, 0.46f}, {0.17f, 3.1f}, {0.0f, 3.5f}, {-0.17f, 3.1f}}, 0.09f,
                   bladeSlot(blade::kBlade), bladeSlot(blade::kBlade));
    return f;
}

ModelFile axe() {
    ModelFile f = model("models/swordaxe.iqm", "models/sword.png");
    MeshBuilder& m = f.mesh;
    m.setPaint(bladeSlot(blade::kHaft));
    m.prism(vec3(0, -0.6f, 0), 0.11f, 0.1f, 3.7f, 6);
    m.setPaint(bladeSlot(blade::kGrip));
    m.box(vec3(-0.13f, -0.6f, -0.13f), vec3(0.13f, 0.2f, 0.13f));
    // The head starts at x 0.08, just inside the haft's flat side at about 0.09, so the two
    // overlap instead of leaving a gap.
    m.extrude({{0.08f, 2.45f}, {0.6f, 2.2f}, {1.05f, 1.95f}, {1.1f, 2.7f}, {1.05f, 3.45f}, {0.6f, 3.2f}, {0.08f, 2.95f}},
              0.12f, bladeSlot(blade::kBlade), bladeSlot(blade::kGuard));
    m.extrude({{-0.08f, 2.5f}, {-0.08f, 2.9f}, {-0.5f, 2.7f}}, 0.1f, bladeSlot(blade::kBlade), bladeSlot(blade::kGuard));
    return f;
}

ModelFile fireSword() {
    ModelFile f = model("models/swordfire.iqm", "models/swordfire.png");
    hilt(f.mesh, 0.55f);
    std::vector<vec2> outline{{-0.2f, 0.46f}, {0.2f, 0.46f}};
    for (int i = 0; i < 5; ++i)  // a wavy, flame-like edge
        outline.push_back(vec2(0.2f + 0.1f * ((i % 2) ? -1.0f : 1.0f), 0.9f + i * 0.55f));
    outline.push_back(vec2(0.0f, 3.7f));
    // The left side runs back down to keep the outline counter-clockwise. Even steps give x 0.3 on
    // the right and -0.1 on the left, odd steps 0.1 and -0.3, so the blade sways while staying
    // about 0.4 wide.
    for (int i = 4; i >= 0; --i)
        outline.push_back(vec2(-0.2f - 0.1f * ((i % 2) ? 1.0f : -1.0f), 0.7f + i * 0.55f));
    f.mesh.extrude(outline, 0.1f, bladeSlot(blade::kBlade), bladeSlot(blade::kBlade));
    f.mesh.setPaint(bladeSlot(blade::kGuard));
    for (int side : {1, -1})
        f.mesh.taper(vec3(side * 0.5f, 0.4f, 0), vec2(0.08f, 0.1f), vec2(0.02f, 0.02f), 0.45f, vec2(side * 0.2f, 0.0f));
    return f;
}

ModelFile electricSword() {
    ModelFile f = model("models/swordelectric.iqm", "models/swordelectric.png");
    hilt(f.mesh, 0.45f);
    // A lightning-bolt blade.
    f.mesh.extrude({{-0.15f, 0.46f}, {0.2f, 0.46f}, {0.3f, 1.6f}, {0.05f, 1.7f}, {0.3f, 2.9f}, {0.0f, 3.7f},
                    {-0.2f, 2.6f}, {0.02f, 2.5f}, {-0.25f, 1.45f}, {-0.02f, 1.35f}},
                   0.1f, bladeSlot(blade::kBlade), bladeSlot(blade::kBlade));
    f.mesh.setPaint(bladeSlot(blade::kGuard));
    f.mesh.ball(vec3(0, 0.38f, 0.14f), vec3(0.12f), 2, 4);
    return f;
}

ModelFile key() {
    ModelFile f = model("models/key.iqm", "models/key.png");
    MeshBuilder& m = f.mesh;
    UvRect gold = kWhole;
    m.extrude(circle(8, 0.16f, vec2(0.0f, -0.05f), kPi / 8), 0.06f, gold, gold);
    m.setPaint(gold);
    // The ring's flat top lies near y 0.098, so starting the shaft at 0.08 sinks it into the ring.
    m.box(vec3(-0.035f, 0.08f, -0.03f), vec3(0.035f, 0.7f, 0.03f));
    m.box(vec3(0.035f, 0.5f, -0.03f), vec3(0.17f, 0.57f, 0.03f));
    m.box(vec3(0.035f, 0.62f, -0.03f), vec3(0.13f, 0.7f, 0.03f));
    return f;
}

ModelFile dress() {
    ModelFile f = model("models/dress.iqm", "models/temptress.png");
    MeshBuilder& m = f.mesh;
    m.setPaint(kSheet.uv(human::kRobe));
    m.prism(vec3(0.0f), 0.6f, 0.24f, 0.85f, 8, kPi / 8);
    m.setPaint(kSheet.uv(human::kRobeTrim));
    // The hem stays outside the skirt, whose radius is down to about 0.56 at the hem's top. It
    // needs no caps because the skirt closes its own bottom.
    m.prism(vec3(0.0f, -0.02f, 0.0f), 0.63f, 0.6f, 0.12f, 8, kPi / 8, false);
    m.taper(vec3(0, 0.85f, 0), vec2(0.24f, 0.16f), vec2(0.28f, 0.15f), 0.4f);
    m.box(vec3(-0.27f, 0.8f, -0.18f), vec3(0.27f, 0.9f, 0.18f));  // the sash
    return f;
}

ModelFile dragonCoin() {
    ModelFile f = model("models/dragoncoin.iqm", "models/dragoncoin.png");
    f.mesh.extrude(circle(12, 0.6f, vec2(0.0f, 0.65f)), 0.14f, kQuad.uv(coin::kFace), kQuad.uv(coin::kEdge));
    f.mesh.setPaint(kQuad.uv(coin::kRim));
    // A prism stands along y. The quarter turn lays it along z, and only then does the translation
    // lift it to the coin's centre, because the rightmost matrix acts first.
    f.mesh.push(glm::translate(glm::mat4(1.0f), vec3(0.0f, 0.65f, 0.0f)) *
                glm::rotate(glm::mat4(1.0f), kPi / 2, vec3(1, 0, 0)));
    // With caps left off, the rim doesn't cover the coin's pictures. It reaches z ±0.09 against
    // ±0.07 for the faces and so stands 0.02 proud on both sides.
    f.mesh.prism(vec3(0, -0.09f, 0), 0.64f, 0.64f, 0.18f, 12, 0.0f, false);
    f.mesh.pop();
    return f;
}

ModelFile coolerModel() {
    ModelFile f = model("models/cooler.iqm", "models/cooler.png");
    MeshBuilder& m = f.mesh;
    UvRect body = kQuad.uv(cooler::kBody), label = kQuad.uv(cooler::kLabel);
    m.box(vec3(-1.1f, 0.0f, -0.75f), vec3(1.1f, 1.2f, 0.75f), {body, body, body, body, label, body});
    m.setPaint(kQuad.uv(cooler::kLid));
    m.box(vec3(-1.15f, 1.2f, -0.8f), vec3(1.15f, 1.5f, 0.8f));
    m.setPaint(kQuad.uv(cooler::kHandle));
    m.box(vec3(-0.7f, 1.5f, -0.1f), vec3(-0.55f, 1.75f, 0.1f));
    m.box(vec3(0.55f, 1.5f, -0.1f), vec3(0.7f, 1.75f, 0.1f));
    m.box(vec3(-0.7f, 1.75f, -0.1f), vec3(0.7f, 1.87f, 0.1f));
    return f;
}

// Collectables show their picture on both faces of a thick shape.
ModelFile token(const char* path, const char* material, const std::vector<vec2>& outline, float depth,
                UvRect faces = kWhole, UvRect sides = kEdgeStrip) {
    ModelFile f = model(path, material);
    f.mesh.extrude(outline, depth, faces, sides);
    return f;
}

std::vector<vec2> puzzleOutline() {
    std::vector<vec2> out;
    auto edge = [&](vec2 from, vec2 to, bool knob) {
        vec2 along = to - from, out_(along.y, -along.x);
        out_ = glm::normalize(out_);
        // Points fall at 0, 1/4, 1/2 and 3/4 of the edge; `to` is left out because the next edge
        // begins with it.
        for (int i = 0; i < 4; ++i)
            out.push_back(from + along * (i / 4.0f));
        if (knob) {
            vec2 mid = from + along * 0.5f;
            // A half circle of radius 0.2 around a centre 0.22 outside the edge. On the right edge
            // it runs from (0.92, 0.5) through (1.12, 0.7) to (0.92, 0.9).
            for (int i = 0; i <= 6; ++i) {
                float a = kPi * i / 6.0f;
                vec2 dir = glm::normalize(along) * -std::cos(a) + out_ * std::sin(a);
                out.push_back(mid + out_ * 0.22f + dir * 0.2f);
            }
        }
    };
    // Counter-clockwise: bottom, right (knob), top (knob), left.
    edge({-0.7f, 0.0f}, {0.7f, 0.0f}, false);
    edge({0.7f, 0.0f}, {0.7f, 1.4f}, true);
    edge({0.7f, 1.4f}, {-0.7f, 1.4f}, true);
    edge({-0.7f, 1.4f}, {-0.7f, 0.0f}, false);
    return out;
}

std::vector<vec2> heartOutline(float size) {
    std::vector<vec2> out;
    for (int i = 0; i <= 24; ++i) {
        float t = 2 * kPi * i / 24;
        float x = 16 * std::pow(std::sin(t), 3.0f);
        float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        // Negating x makes the curve run counter-clockwise, and adding 17 puts the lowest point,
        // at t = kPi, on y 0. With size 1.6 the width is 32 * 1.6 / 34, about 1.5.
        out.push_back(vec2(-x, y + 17.0f) * (size / 34.0f));
    }
    // The sample at a full turn falls on the first one; keeping it would give extrude an edge of
    // no length.
    out.pop_back();
    return out;
}

ModelFile fireball() {
    ModelFile f = model("models/fireball.iqm", "mats/fire.png");
    MeshBuilder& m = f.mesh;
    m.setTiled(1.0f);
    m.ball(vec3(0.0f), vec3(0.5f), 4, 6, 0.15f, 61);
    for (int i = 0; i < 5; ++i) {  // flames trailing behind (+z: the projectile flies along −z)
        float a = 2 * kPi * i / 5;
        m.push(glm::translate(glm::mat4(1.0f), vec3(std::cos(a) * 0.25f, std::sin(a) * 0.25f, 0.1f)) *
               glm::rotate(glm::mat4(1.0f), kPi / 2, vec3(1, 0, 0)));
        m.prism(vec3(0.0f), 0.22f, 0.0f, -(0.8f + 0.3f * (i % 2)), 4, a);
        m.pop();
    }
    return f;
}

ModelFile bolt() {
    ModelFile f = model("models/electric.iqm", "mats/electric.png");
    MeshBuilder& m = f.mesh;
    m.setTiled(0.8f);
    vec3 p(0.0f, 0.0f, -1.1f);
    for (int i = 0; i < 6; ++i) {  // a zig-zag of thin slabs along z
        vec3 q(((i % 2) ? 0.25f : -0.25f), ((i % 3) - 1) * 0.12f, p.z + 0.38f);
        // The third matrix column is the direction to q, so a box as long as d ends at q, where
        // the next slab starts. The first step goes from (0, 0, -1.1) to (-0.25, -0.12, -0.72), a
        // length of about 0.47. The constant z step keeps d from lying parallel to y, which would
        // make the cross product zero.
        vec3 d = q - p;
        m.push(glm::translate(glm::mat4(1.0f), p) *
               glm::mat4(glm::mat3(glm::normalize(glm::cross(vec3(0, 1, 0), d)), vec3(0, 1, 0), glm::normalize(d))));
        m.box(vec3(-0.07f, -0.12f, 0.0f), vec3(0.07f, 0.12f, glm::length(d)));
        m.pop();
        p = q;
    }
    m.ball(vec3(0.0f, 0.0f, -1.1f), vec3(0.3f), 2, 5);
    return f;
}

ModelFile splashwave() {
    ModelFile f = model("models/splashwave.iqm", "mats/wave.png");
    MeshBuilder& m = f.mesh;
    m.setPaint(kWhole);
    const int n = 12;
    for (int i = 0; i < n; ++i) {
        float a0 = 2 * kPi * i / n, a1 = 2 * kPi * (i + 1) / n;
        // Crest heights alternate so that one segment's h1 equals the next one's h0. The ring
        // closes because n is even: the last h1 and the first h0 are both 0.55.
        float h0 = (i % 2) ? 0.35f : 0.55f, h1 = (i % 2) ? 0.55f : 0.35f;
        vec3 b0(std::sin(a0) * 0.5f, 0.0f, std::cos(a0) * 0.5f), b1(std::sin(a1) * 0.5f, 0.0f, std::cos(a1) * 0.5f);
        vec3 t0 = b0 * 1.15f + vec3(0, h0, 0), t1 = b1 * 1.15f + vec3(0, h1, 0);
        m.quad(b0, b1, t1, t0);  // outside
        m.quad(b1, b0, t0, t1);  // inside
    }
    return f;
}

ModelFile drumstick() {
    ModelFile f = model("models/chicken.iqm", "models/chook.png");
    MeshBuilder& m = f.mesh;
    m.setPaint(kSheet.uv(beast::kMeat));
    m.ball(vec3(0.0f, 0.35f, 0.25f), vec3(0.38f, 0.35f, 0.5f), 3, 6, 0.08f, 71);
    m.setPaint(kSheet.uv(beast::kBone));
    // Turning by minus a quarter sends the prism's +y to -z: the bone runs from z -0.1, inside the
    // meat, to -0.75, where the two knuckle balls cover its end.
    m.push(glm::translate(glm::mat4(1.0f), vec3(0.0f, 0.35f, -0.1f)) * glm::rotate(glm::mat4(1.0f), -kPi / 2, vec3(1, 0, 0)));
    m.prism(vec3(0.0f), 0.08f, 0.08f, 0.65f, 5);
    m.pop();
    for (int side : {1, -1})
        m.ball(vec3(side * 0.08f, 0.35f, -0.78f), vec3(0.12f), 2, 4);
    return f;
}

}  // namespace

std::vector<ModelFile> itemModels() {
    std::vector<ModelFile> out;
    out.push_back(sword());
    out.push_back(axe());
    out.push_back(fireSword());
    out.push_back(electricSword());
    out.push_back(key());
    out.push_back(dress());
    out.push_back(dragonCoin());
    out.push_back(coolerModel());
    out.push_back(token("models/letter.iqm", "mats/letter1.png", {{-0.8f, 0.0f}, {0.8f, 0.0f}, {0.8f, 1.2f}, {-0.8f, 1.2f}},
                        0.1f, kLetterFace, kLetterSide));
    out.push_back(token("models/tri.iqm", "mats/tri.png", {{-0.8f, 0.0f}, {0.8f, 0.0f}, {0.0f, 1.4f}}, 0.25f, kTriFace,
                        kTriSide));
    out.push_back(token("models/puzzle.iqm", "mats/puzzle.png", puzzleOutline(), 0.2f));
    out.push_back(fireball());
    out.push_back(bolt());
    out.push_back(splashwave());
    out.push_back(drumstick());
    out.push_back(token("models/heart.iqm", "models/heart.png", heartOutline(1.6f), 0.4f));
    return out;
}
