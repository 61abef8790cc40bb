/*
 * Builds the scenery models, such as stones, plants, bones and candles, together with the one
 * 64-pixel texture sheet that nearly all of them share. Each builder starts from a model with the
 * shared material and a growing scale already pushed, then alternates between choosing a slot of
 * the sheet and adding shapes, which take the slot chosen last. The slot numbers tie the two
 * halves together: painting a slot differently changes every model that uses it. Scatter, sizes
 * and noise seeds are all worked out from loop counters and constants. The road and the fallen log
 * use other textures.
 */
#include "Decor.h"
#include "Atlas.h"
#include "Noise.h"
#include "Palette.h"
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

using namespace pal;
using glm::vec2;
using glm::vec3;

namespace {

const float kPi = glm::pi<float>();
// Serves both as the material of the models and as the name the painted sheet is handed out under,
// so the two can't drift apart.
const char* const kTexture = "mats/decor.png";

// Each slot in its base colour, with a second colour scattered through it by noise.
void speckled(Image& img, int slot, uint32_t base, uint32_t fleck, float share, uint32_t seed) {
    // A slot is 16 × 16 pixels. The flecks use the next seed up from the base fill, so that they
    // don't follow its dither pattern; each call thus uses two seeds, which is why the calls below
    // are numbered two apart. With noise spread evenly from 0 to 1, a share of 0.25 recolours
    // about 64 of the 256 pixels.
    PixelRect r = kSheet.rect(slot);
    ditherFill(img, r, rgb(base), 0.12f, seed);
    for (int y = 0; y < r.h; ++y)
        for (int x = 0; x < r.w; ++x)
            if (hashNoise(x, y, seed + 1) < share)
                img.set(r.x + x, r.y + y, rgb(fleck));
}

Image decorSheet() {
    Image img(64, 64);
    speckled(img, decor::kStone, kGrey, kLightGrey, 0.08f, 201);
    // Has to follow the fill, which sets every pixel of the slot and would wipe the bevel out.
    bevel(img, kSheet.rect(decor::kStone), 0.8f, 1.1f);
    speckled(img, decor::kMoss, kGreen, kLightGreen, 0.2f, 203);
    speckled(img, decor::kSnow, kWhite, kIce, 0.1f, 205);
    speckled(img, decor::kIce, kIce, kSky, 0.25f, 207);
    PixelRect ice = kSheet.rect(decor::kIce);
    img.line(ice.x + 3, ice.y, ice.x + 10, ice.y + 15, rgb(kWhite));
    speckled(img, decor::kCinder, kCharcoal, kDarkRed, 0.1f, 209);
    speckled(img, decor::kEmber, kOrange, kYellow, 0.3f, 211);
    speckled(img, decor::kBone, kCream, kSand, 0.15f, 213);
    planksFill(img, kSheet.rect(decor::kDeadWood), rgb(kGrey), 4, false, 215);
    speckled(img, decor::kPetalRed, kRed, kPink, 0.2f, 217);
    speckled(img, decor::kPetalGold, kYellow, kAmber, 0.2f, 219);
    speckled(img, decor::kAsh, kLightGrey, kWhite, 0.25f, 221);
    speckled(img, decor::kLeaf, kGreen, kDarkGreen, 0.3f, 223);
    speckled(img, decor::kCap, kRed, kDarkRed, 0.1f, 225);
    PixelRect cap = kSheet.rect(decor::kCap);
    // The remainders scatter the dots without a table: their centres fall at (3, 3), (10, 8), (6,
    // 3), (13, 8) and (9, 3) within the slot. With a radius of 1.6 they all stay inside its 16
    // pixels and don't spill onto the neighbours.
    for (int i = 0; i < 5; ++i)
        img.fillCircle(cap.x + 3 + (i * 7) % 11, cap.y + 3 + (i * 5) % 10, 1.6f, rgb(kWhite));
    // The dark lord's banner: dark red, a gold hem down both edges and his diamond.
    PixelRect cloth = kSheet.rect(decor::kCloth);
    clothFill(img, cloth, rgb(kDarkRed), 227);
    img.fillRect(cloth.x, cloth.y, 2, cloth.h, rgb(kGold));
    img.fillRect(cloth.x + cloth.w - 2, cloth.y, 2, cloth.h, rgb(kGold));
    // Each pass draws one row of the upper half and its mirror in the lower: d = 1 gives 2 pixels
    // on rows 5 and 10, d = 2 gives 4 on rows 6 and 9, d = 3 gives 6 on rows 7 and 8. The halves
    // meet there, centred on the slot's middle.
    for (int d = 1; d < 4; ++d) {
        img.fillRect(cloth.x + 8 - d, cloth.y + 4 + d, 2 * d, 1, rgb(kGold));
        img.fillRect(cloth.x + 8 - d, cloth.y + 11 - d, 2 * d, 1, rgb(kGold));
    }
    speckled(img, decor::kWax, kCream, kSand, 0.15f, 229);
    speckled(img, decor::kFlame, kYellow, kCream, 0.3f, 231);
    return img;
}

// The game's camera looks down from well above: small things are made a size larger
// than life, or they would read as specks.
ModelFile decorModel(const char* path, float grow = 1.4f) {
    // The scale is pushed and left in place, so the sizes in the builders are those before growth:
    // a radius of 0.5 ends up as 0.7 at the usual 1.4. It grows from the origin, which keeps y = 0
    // on the ground. A builder that pushes a transform of its own must pop just that one.
    ModelFile f;
    f.path = path;
    f.material = kTexture;
    f.mesh.push(glm::scale(glm::mat4(1.0f), vec3(grow)));
    return f;
}

// Holds for every shape added until the next call. It is only right for models on the shared
// sheet, as a slot number means another area in a two-by-two atlas.
void paint(MeshBuilder& m, int slot) { m.setPaint(kSheet.uv(slot)); }

// A point on a small ring, spread by a golden angle so clusters never line up.
vec3 around(int i, float radius) {
    // 2.4 radians is about 137.5 degrees. Index 0 lies straight along +z, and builders that let
    // the radius grow with the index get an outward spiral.
    float a = i * 2.4f;
    return vec3(std::sin(a) * radius, 0.0f, std::cos(a) * radius);
}

// A shape drawn tilted by `tilt` radians about the horizontal axis `axis`, standing at `at`.
void pushTilted(MeshBuilder& m, vec3 at, float tilt, vec3 axis, float turn = 0.0f) {
    // The shape is tilted first, then turned about the vertical, then moved, so it pivots on its
    // own origin and the turn decides which way it leans. The caller has to pop after drawing.
    m.push(glm::translate(glm::mat4(1.0f), at) * glm::rotate(glm::mat4(1.0f), turn, vec3(0, 1, 0)) *
           glm::rotate(glm::mat4(1.0f), tilt, axis));
}

ModelFile pebbles() {
    ModelFile f = decorModel("models/pebbles.iqm");
    paint(f.mesh, decor::kStone);
    for (int i = 0; i < 6; ++i) {
        // Sizes cycle through 0.1, 0.14 and 0.18. Each stone's centre sits at 0.4 r while it
        // reaches 0.6 r down, so it sinks a little into the ground: at r = 0.1, to 0.02 below it.
        float r = 0.1f + 0.04f * (i % 3);
        f.mesh.ball(around(i, 0.15f + 0.09f * i) + vec3(0, r * 0.4f, 0), vec3(r * 1.2f, r * 0.6f, r), 3, 5, 0.12f,
                    301 + i);
    }
    return f;
}

// A clump of flowers on thin stems among a few leaves.
ModelFile flowers(const char* path, int petals, int heart) {
    ModelFile f = decorModel(path);
    MeshBuilder& m = f.mesh;
    for (int i = 0; i < 7; ++i) {
        // Flowers stand further out as the index grows and lean outwards by a fifth of their
        // offset. The head is placed with the very lean and height given to the stem; change one
        // alone and the blossom floats off its stalk. The petals open upwards over 0.06, and the
        // heart starts at that height.
        vec3 at = around(i, 0.12f + 0.07f * i);
        float height = 0.3f + 0.06f * ((i * 5) % 4);
        vec2 lean(at.x * 0.2f, at.z * 0.2f);
        paint(m, decor::kLeaf);
        m.taper(at, vec2(0.025f), vec2(0.02f), height, lean);
        vec3 head = at + vec3(lean.x, height, lean.y);
        paint(m, petals);
        m.prism(head, 0.05f, 0.13f, 0.06f, 5, i * 0.7f);
        paint(m, heart);
        m.prism(head + vec3(0, 0.06f, 0), 0.05f, 0.03f, 0.025f, 5, i * 0.7f);
    }
    paint(m, decor::kLeaf);
    for (int i = 0; i < 4; ++i) {
        vec3 at = around(i * 2 + 1, 0.2f);
        m.taper(at, vec2(0.07f, 0.03f), vec2(0.01f), 0.18f, vec2(at.x * 0.8f, at.z * 0.8f));
    }
    return f;
}

// A rock with a smaller stone beside it, both capped: moss in the woods, snow up high.
ModelFile cappedRock(const char* path, int cap, unsigned seed) {
    ModelFile f = decorModel(path);
    MeshBuilder& m = f.mesh;
    paint(m, decor::kStone);
    // Each cap is a flatter ball sunk into the top of its stone. The big stone reaches 0.6 and its
    // cap spans 0.39 to 0.65, so it shows above, while its smaller width leaves bare stone round
    // the sides. Four seeds from the given one upwards are used, so callers should keep theirs at
    // least four apart.
    m.ball(vec3(0.0f, 0.24f, 0.0f), vec3(0.5f, 0.36f, 0.42f), 4, 7, 0.13f, seed);
    m.ball(vec3(0.5f, 0.1f, -0.3f), vec3(0.2f, 0.14f, 0.18f), 3, 6, 0.1f, seed + 1);
    paint(m, cap);
    m.ball(vec3(-0.03f, 0.52f, -0.02f), vec3(0.42f, 0.13f, 0.36f), 3, 7, 0.09f, seed + 2);
    m.ball(vec3(0.5f, 0.22f, -0.3f), vec3(0.17f, 0.06f, 0.15f), 3, 6, 0.05f, seed + 3);
    return f;
}

ModelFile mushrooms() {
    ModelFile f = decorModel("models/mushrooms.iqm");
    MeshBuilder& m = f.mesh;
    const float sizes[] = {1.0f, 0.75f, 0.55f, 0.45f};
    for (int i = 0; i < 4; ++i) {
        float s = sizes[i];
        vec3 at = around(i, 0.08f + 0.16f * i);
        paint(m, decor::kBone);
        m.prism(at, 0.07f * s, 0.055f * s, 0.3f * s, 6);
        paint(m, decor::kCap);
        // The cap begins at 0.28 of the mushroom's size and the stem ends at 0.3, so they overlap
        // and no gap shows between them.
        m.prism(at + vec3(0, 0.28f * s, 0), 0.24f * s, 0.06f * s, 0.16f * s, 7, i * 0.5f);
    }
    return f;
}

ModelFile fern() {
    ModelFile f = decorModel("models/fern.iqm", 1.2f);
    MeshBuilder& m = f.mesh;
    for (int i = 0; i < 8; ++i) {
        // Eight fronds at 45 degrees, every second one pushed on by 0.3 radians so the ring looks
        // less even. Their reach cycles through 0.45, 0.57 and 0.69.
        float a = i * 2 * kPi / 8 + 0.3f * (i % 2);
        vec2 out(std::sin(a), std::cos(a));
        float reach = 0.45f + 0.12f * (i % 3);
        paint(m, i % 2 ? decor::kLeaf : decor::kMoss);
        // A frond rises and arches out; the outer half bends lower and narrows to a tip.
        m.taper(vec3(0.0f), vec2(0.06f), vec2(0.08f), 0.45f, out * reach * 0.6f);
        // Starts exactly where the inner half ended, at 0.6 of the reach and 0.45 up, and with the
        // same width, so the frond has no break in it.
        m.taper(vec3(out.x * reach * 0.6f, 0.45f, out.y * reach * 0.6f), vec2(0.08f), vec2(0.01f), 0.12f,
                out * reach * 0.7f);
    }
    return f;
}

ModelFile fallenLog() {
    ModelFile f = decorModel("models/log.iqm", 1.2f);
    // With another material the slots have to come from the two-by-two tree atlas, so this builder
    // sets its paint directly and not through the helper above.
    f.material = "mats/tree.png";  // the trees' bark and rings
    MeshBuilder& m = f.mesh;
    const float radius = 0.26f, length = 1.5f;
    const int sides = 7;
    // The log is built upright along y and then laid down: the turn about z brings y onto +x, and
    // the shift by half the length centres it on the origin, from -0.75 to 0.75. It is raised by a
    // bit less than its radius, so that it beds into the ground.
    m.push(glm::translate(glm::mat4(1.0f), vec3(-length / 2, radius * 0.9f, 0.0f)) *
           glm::rotate(glm::mat4(1.0f), -kPi / 2, vec3(0, 0, 1)));
    m.setPaint(kQuad.uv(tree::kBark));
    m.prism(vec3(0.0f), radius, radius * 0.9f, length, sides, 0.0f, false);
    std::vector<vec3> near, far;
    for (int i = 0; i < sides; ++i) {
        vec3 dir(std::sin(2 * kPi * i / sides), 0.0f, std::cos(2 * kPi * i / sides));
        // The corners of the near end are collected in reverse. The two ends then wind in opposite
        // directions and both face outwards; in the same order, one of them would face into the
        // log.
        near.insert(near.begin(), dir * radius);
        far.push_back(dir * radius * 0.9f + vec3(0, length, 0));
    }
    m.setPaint(kQuad.uv(tree::kRings));
    m.polygon(near);
    m.polygon(far);
    m.setPaint(kQuad.uv(tree::kBark));
    m.taper(vec3(0.0f, length * 0.55f, 0.0f), vec2(0.07f), vec2(0.04f), radius + 0.25f, vec2(0.0f, 0.1f));
    m.pop();
    return f;
}

ModelFile iceShards() {
    ModelFile f = decorModel("models/iceshards.iqm");
    MeshBuilder& m = f.mesh;
    paint(m, decor::kIce);
    const float heights[] = {0.95f, 0.7f, 0.55f, 0.45f, 0.35f};
    for (int i = 0; i < 5; ++i) {
        vec3 at = around(i, i == 0 ? 0.0f : 0.2f + 0.04f * i);
        // The first shard stands almost upright in the middle. The others tilt by 0.45 towards +z
        // and are then turned by the same i * 2.4 that placed them, so each one leans away from
        // the centre.
        pushTilted(m, at, i == 0 ? 0.08f : 0.45f, vec3(1, 0, 0), i * 2.4f);
        m.prism(vec3(0.0f), 0.1f + 0.03f * (i == 0), 0.0f, heights[i], 5, i * 0.4f);
        m.pop();
    }
    return f;
}

ModelFile cinders() {
    ModelFile f = decorModel("models/cinders.iqm");
    MeshBuilder& m = f.mesh;
    for (int i = 0; i < 5; ++i) {
        // The sizes come out as 0.12, 0.27, 0.22, 0.17 and 0.12, so that they don't simply grow
        // outwards with the spiral.
        float r = 0.12f + 0.05f * ((i * 3) % 4);
        paint(m, i == 3 ? decor::kEmber : decor::kCinder);
        m.ball(around(i, 0.1f + 0.1f * i) + vec3(0, r * 0.5f, 0), vec3(r, r * 0.7f, r * 0.9f), 3, 5, 0.2f, 331 + i);
    }
    return f;
}

// A low cone of cinder round a glowing mouth, with a stylised column of smoke.
ModelFile vent() {
    ModelFile f = decorModel("models/vent.iqm", 1.2f);
    MeshBuilder& m = f.mesh;
    const int sides = 8;
    paint(m, decor::kCinder);
    m.prism(vec3(0.0f), 0.65f, 0.3f, 0.32f, sides, 0.0f, false);
    // The glowing disc lies 0.04 below the rim of the cone, which ends at 0.32. Its corners run in
    // the order that makes it face up.
    std::vector<vec3> mouth;
    for (int i = 0; i < sides; ++i) {
        float a = 2 * kPi * i / sides;
        mouth.push_back(vec3(std::sin(a) * 0.3f, 0.28f, std::cos(a) * 0.3f));
    }
    paint(m, decor::kEmber);
    m.polygon(mouth);
    paint(m, decor::kAsh);
    // The puffs widen and drift sideways as they rise, and before roughening they just overlap:
    // 0.39 to 0.71, 0.68 to 1.08, then 1.03 to 1.53. Moving one alone would break the column.
    m.ball(vec3(0.02f, 0.55f, 0.0f), vec3(0.16f), 3, 6, 0.1f, 341);
    m.ball(vec3(0.1f, 0.88f, 0.05f), vec3(0.22f, 0.2f, 0.22f), 3, 6, 0.12f, 342);
    m.ball(vec3(0.24f, 1.28f, 0.08f), vec3(0.3f, 0.25f, 0.28f), 3, 7, 0.14f, 343);
    return f;
}

ModelFile deadShrub() {
    ModelFile f = decorModel("models/deadshrub.iqm", 1.3f);
    MeshBuilder& m = f.mesh;
    paint(m, decor::kDeadWood);
    const float trunk = 0.3f;
    m.taper(vec3(0.0f), vec2(0.08f), vec2(0.05f), trunk, vec2(0.03f, 0.0f));
    for (int i = 0; i < 5; ++i) {
        float a = i * 2.4f;
        vec2 out(std::sin(a), std::cos(a));
        float height = 0.45f + 0.1f * (i % 3);
        vec2 lean = out * (0.4f + 0.1f * (i % 2));
        // The branches start 0.05 below the top of the trunk and at its sideways lean, so their
        // lower ends are hidden inside it.
        vec3 from(0.03f, trunk - 0.05f, 0.0f);
        m.taper(from, vec2(0.04f), vec2(0.02f), height, lean);
        // Twigs fork off each branch: one sideways halfway, one up at its end.
        vec3 fork = from + vec3(lean.x * 0.55f, height * 0.55f, lean.y * 0.55f);
        // At right angles to the branch's direction. For the first branch, out is (0, 1) and side
        // is (-1, 0): the halfway twig leans by (-0.25, 0.1) and the end one by (0.08, 0.15), so
        // they part to opposite sides.
        vec2 side(-out.y, out.x);
        m.taper(fork, vec2(0.025f), vec2(0.01f), 0.22f, side * 0.25f + out * 0.1f);
        m.taper(from + vec3(lean.x, height, lean.y), vec2(0.02f), vec2(0.008f), 0.18f, out * 0.15f - side * 0.08f);
    }
    return f;
}

// A long bone: a shaft with knobbed ends, lying along x.
void bone(MeshBuilder& m, vec3 at, float length, float turn) {
    // The position is the middle of the bone at ground level, and the turn is about the vertical.
    // The paint is left as the caller set it.
    m.push(glm::translate(glm::mat4(1.0f), at) * glm::rotate(glm::mat4(1.0f), turn, vec3(0, 1, 0)));
    m.box(vec3(-length / 2, 0.0f, -0.035f), vec3(length / 2, 0.07f, 0.035f));
    for (float end : {-length / 2, length / 2}) {
        m.ball(vec3(end, 0.05f, -0.04f), vec3(0.055f), 2, 5);
        m.ball(vec3(end, 0.05f, 0.04f), vec3(0.055f), 2, 5);
    }
    m.pop();
}

ModelFile bones() {
    ModelFile f = decorModel("models/bones.iqm");
    MeshBuilder& m = f.mesh;
    paint(m, decor::kBone);
    m.ball(vec3(0.2f, 0.15f, 0.2f), vec3(0.17f, 0.15f, 0.19f), 3, 6, 0.05f, 351);  // the skull
    m.box(vec3(0.11f, 0.0f, 0.3f), vec3(0.29f, 0.08f, 0.4f));                          // its jaw
    bone(m, vec3(-0.25f, 0.0f, -0.1f), 0.7f, 0.4f);
    bone(m, vec3(0.1f, 0.0f, -0.35f), 0.5f, -0.9f);
    // Raised by 0.07, the thickness of a shaft, because its end crosses over the first bone.
    bone(m, vec3(-0.35f, 0.07f, 0.2f), 0.45f, 1.6f);
    // Two dark patches for the eyes, at x = 0.13 and 0.27. They reach z = 0.395, just past the
    // front of the skull at 0.39, or the bone would cover them.
    paint(m, decor::kCinder);
    for (float side : {-0.07f, 0.07f})
        m.box(vec3(0.2f + side - 0.035f, 0.15f, 0.38f), vec3(0.2f + side + 0.035f, 0.21f, 0.395f));
    return f;
}

// The dark lord's banner on a stand: a pole on a stone foot, a crossbar and the cloth.
ModelFile banner() {
    ModelFile f = decorModel("models/banner.iqm", 1.0f);
    MeshBuilder& m = f.mesh;
    paint(m, decor::kStone);
    m.taper(vec3(0.0f), vec2(0.3f), vec2(0.22f), 0.2f);
    paint(m, decor::kDeadWood);
    m.box(vec3(-0.05f, 0.2f, -0.05f), vec3(0.05f, 2.6f, 0.05f));
    m.box(vec3(-0.55f, 2.35f, -0.04f), vec3(0.55f, 2.43f, 0.04f));
    paint(m, decor::kFlame);
    m.ball(vec3(0.0f, 2.66f, 0.0f), vec3(0.08f), 2, 5);
    paint(m, decor::kCloth);
    // The cloth hangs from the underside of the crossbar, at 2.35, and its back lies at 0.05,
    // level with the front of the pole.
    const float top = 2.35f, bottom = 1.05f, half = 0.48f, front = 0.1f;
    m.box(vec3(-half, bottom, 0.05f), vec3(half, top, front));
    // A swallowtail below the cloth, both faces.
    const float tail = bottom - 0.3f;
    m.polygon({vec3(-half, bottom, front), vec3(-half, tail, front), vec3(0.0f, bottom, front)});
    m.polygon({vec3(0.0f, bottom, front), vec3(half, tail, front), vec3(half, bottom, front)});
    // The back of the tails, with the corners in the opposite order to the front so that these
    // face away from it and show from behind.
    m.polygon({vec3(-half, bottom, 0.05f), vec3(0.0f, bottom, 0.05f), vec3(-half, tail, 0.05f)});
    m.polygon({vec3(0.0f, bottom, 0.05f), vec3(half, bottom, 0.05f), vec3(half, tail, 0.05f)});
    return f;
}

ModelFile rubble() {
    ModelFile f = decorModel("models/rubble.iqm");
    MeshBuilder& m = f.mesh;
    paint(m, decor::kStone);
    const vec3 blocks[] = {{0.36f, 0.26f, 0.28f}, {0.26f, 0.2f, 0.22f}, {0.3f, 0.14f, 0.18f},
                           {0.18f, 0.14f, 0.16f}, {0.14f, 0.1f, 0.12f}, {0.12f, 0.08f, 0.1f}};
    for (int i = 0; i < 6; ++i) {
        // The table holds full sizes. The box is centred on its origin across the ground but rises
        // from y = 0, so a block tips about its foot; the tilt cycles through 0, 0.15 and 0.3.
        vec3 half = blocks[i] * 0.5f;
        pushTilted(m, around(i, 0.1f + 0.09f * i), 0.15f * (i % 3), vec3(0, 0, 1), i * 1.1f);
        m.box(vec3(-half.x, 0.0f, -half.z), vec3(half.x, 2 * half.y, half.z));
        m.pop();
    }
    return f;
}

ModelFile candles() {
    ModelFile f = decorModel("models/candles.iqm");
    MeshBuilder& m = f.mesh;
    const float heights[] = {0.7f, 0.5f, 0.38f, 0.28f};
    for (int i = 0; i < 4; ++i) {
        vec3 at = around(i, 0.05f + 0.13f * i);
        paint(m, decor::kWax);
        m.prism(at, 0.08f, 0.07f, heights[i], 6, i * 0.3f);
        m.prism(at, 0.12f, 0.08f, 0.04f, 6, i * 0.3f);  // the pooled wax
        paint(m, decor::kFlame);
        // The flame starts at the height of its own candle, so both have to read the same table
        // entry.
        m.taper(at + vec3(0, heights[i], 0), vec2(0.045f), vec2(0.005f), 0.2f);
    }
    return f;
}

}  // namespace

std::vector<NamedImage> decorTextures() { return {{kTexture, decorSheet()}}; }

// A stretch of road three cells square, lying a hair above the ground; a map lays one
// every three cells along a road, turned to run along it (its texture runs along z).
ModelFile road() {
    ModelFile f;
    f.path = "models/road.iqm";
    f.material = "mats/road-grassland.png";
    f.mesh.setPaint(kWhole);
    // Built without the growing scale of the other scenery, since its size has to match the map: 6
    // units across, and 6.1 along, which makes neighbours laid 6 apart overlap by 0.1. The small
    // lift keeps it from flickering against flat ground at the same height.
    const float half = 3.0f, along = 3.05f, lift = 0.03f;  // ends overlap the next stretch
    f.mesh.quad(vec3(-half, lift, along), vec3(half, lift, along), vec3(half, lift, -along), vec3(-half, lift, -along));
    return f;
}

// Gathers one model for each path. The two flower clumps and the two capped rocks come from shared
// builders and differ only in path, slots and, for the rocks, seed.
std::vector<ModelFile> decorModels() {
    std::vector<ModelFile> out;
    out.push_back(road());
    out.push_back(pebbles());
    out.push_back(flowers("models/flowers.iqm", decor::kPetalRed, decor::kFlame));
    out.push_back(flowers("models/flowers2.iqm", decor::kPetalGold, decor::kEmber));
    out.push_back(cappedRock("models/mossrock.iqm", decor::kMoss, 311));
    out.push_back(mushrooms());
    out.push_back(fern());
    out.push_back(fallenLog());
    out.push_back(cappedRock("models/snowstone.iqm", decor::kSnow, 321));
    out.push_back(iceShards());
    out.push_back(cinders());
    out.push_back(vent());
    out.push_back(deadShrub());
    out.push_back(bones());
    out.push_back(banner());
    out.push_back(rubble());
    out.push_back(candles());
    return out;
}
