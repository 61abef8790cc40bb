/*
 * Builds the static scenery and the one animated cupboard as low-poly models from boxes, tapers,
 * prisms and polygons. Each builder starts from model(), picks a paint slot or a tiling scale,
 * adds its geometry and returns the finished ModelFile; propModels gathers them into one list.
 * Paint, tiling, joint and matrix are state of the mesh builder: they apply to the faces added
 * afterwards, so the order of the calls decides how a part looks and where it lands.
 */
#include "Props.h"
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

using glm::vec2;
using glm::vec3;

namespace {

const float kPi = glm::pi<float>();

// Leaves the skeleton and clips empty, which makes the model static; cupboard() is the one builder
// here that fills them. The path is relative, and Forge puts the output folder in front of it.
ModelFile model(const char* path, const char* material) {
    ModelFile f;
    f.path = path;
    f.material = material;
    return f;
}

// Slots are plain ints, so nothing checks that a slot belongs to the model's material: bed:: slots
// make sense with mats/bed.png, tree:: slots with mats/tree.png.
UvRect quad(int slot) {
    return kQuad.uv(slot);
}

// Four square legs under a top whose corners are ±x, ±z.
void legs(MeshBuilder& m, float x, float z, float height, float thick) {
    // The legs are centred on ±x, ±z and `thick` is half a leg's width, so the bed's 0.68 and 0.08
    // put the outer faces at x = ±0.76. Pass the underside of the top as `height` to make them
    // meet.
    for (int sx : {1, -1})
        for (int sz : {1, -1})
            m.box(vec3(sx * x - thick, 0.0f, sz * z - thick), vec3(sx * x + thick, height, sz * z + thick));
}

ModelFile bedModel() {
    ModelFile f = model("models/bed.iqm", "mats/bed.png");
    MeshBuilder& m = f.mesh;
    m.setPaint(quad(bed::kFrame));
    legs(m, 0.68f, 0.95f, 0.3f, 0.08f);
    m.box(vec3(-0.75f, 0.25f, -1.0f), vec3(0.75f, 0.4f, 1.0f));
    m.box(vec3(-0.75f, 0.0f, -1.08f), vec3(0.75f, 1.25f, -0.95f));  // headboard
    m.box(vec3(-0.75f, 0.0f, 0.95f), vec3(0.75f, 0.8f, 1.08f));     // footboard
    m.setPaint(quad(bed::kSheet));
    m.box(vec3(-0.7f, 0.4f, -0.95f), vec3(0.7f, 0.6f, 0.95f));
    m.setPaint(quad(bed::kPillow));
    m.box(vec3(-0.55f, 0.6f, -0.9f), vec3(0.55f, 0.78f, -0.45f));
    // Box faces go +x, −x, +y, −y, +z, −z, so the third entry puts the quilt pattern on top and
    // leaves plain sheet on the sides.
    std::array<UvRect, 6> quilt = {quad(bed::kSheet), quad(bed::kSheet), quad(bed::kQuilt),
                                   quad(bed::kSheet), quad(bed::kSheet), quad(bed::kSheet)};
    // Reaches 0.04 past the mattress on each side and 0.1 above it, so the two surfaces never
    // share a plane and flicker.
    m.box(vec3(-0.74f, 0.45f, -0.35f), vec3(0.74f, 0.7f, 0.93f), quilt);
    return f;
}

ModelFile bench() {
    ModelFile f = model("models/bench.iqm", "mats/wooddarkb.png");
    MeshBuilder& m = f.mesh;
    m.setTiled(1.0f);
    m.box(vec3(-0.95f, 0.62f, -0.32f), vec3(0.95f, 0.76f, 0.32f));
    legs(m, 0.78f, 0.22f, 0.62f, 0.07f);
    m.box(vec3(-0.8f, 0.22f, -0.04f), vec3(0.8f, 0.3f, 0.04f));  // stretcher
    return f;
}

ModelFile plank() {
    ModelFile f = model("models/plank.iqm", "mats/wooddarkb.png");
    MeshBuilder& m = f.mesh;
    m.setTiled(1.0f);
    // Boards 0.4 wide at a 0.45 pitch leave gaps of 0.05 and span x from −1.1 to 1.1.
    for (int i = 0; i < 5; ++i) {
        float x = -0.9f + i * 0.45f;
        m.box(vec3(x - 0.2f, -0.02f, -1.0f), vec3(x + 0.2f, 0.1f, 1.0f));
    }
    // The battens end at y = −0.02, exactly the underside of the boards.
    for (int sz : {1, -1})
        m.box(vec3(-1.05f, -0.1f, sz * 0.75f - 0.1f), vec3(1.05f, -0.02f, sz * 0.75f + 0.1f));
    for (int sx : {1, -1})
        for (int sz : {1, -1})
            m.box(vec3(sx * 1.0f - 0.07f, -0.1f, sz * 0.9f - 0.07f), vec3(sx * 1.0f + 0.07f, 0.45f, sz * 0.9f + 0.07f));
    return f;
}

ModelFile hutModel(const char* path, bool store) {
    ModelFile f = model(path, "models/hut.png");
    MeshBuilder& m = f.mesh;
    // w and d are half the width and half the depth, so the walls stand at x = ±2.1 and z = ±1.6,
    // with the front at +z.
    const float w = 2.1f, d = 1.6f, wallH = 2.3f, ridge = 4.0f;
    m.setPaint(quad(hut::kStone));
    m.box(vec3(-w - 0.08f, 0.0f, -d - 0.08f), vec3(w + 0.08f, 0.45f, d + 0.08f));
    // Timber-framed panels, each its own face so the frame repeats along the walls.
    m.setPaint(quad(hut::kWall));
    // Each panel is 1.4 wide: −2.1 to −0.7, −0.7 to 0.7, 0.7 to 2.1. The back wall takes its x
    // values in the opposite order, because corners must run counter-clockwise seen from outside.
    for (int i = 0; i < 3; ++i) {
        float x0 = -w + i * (2 * w / 3), x1 = x0 + 2 * w / 3;
        m.quad(vec3(x0, 0.45f, d), vec3(x1, 0.45f, d), vec3(x1, wallH, d), vec3(x0, wallH, d));
        m.quad(vec3(x1, 0.45f, -d), vec3(x0, 0.45f, -d), vec3(x0, wallH, -d), vec3(x1, wallH, -d));
    }
    for (int i = 0; i < 2; ++i) {
        float z0 = -d + i * d, z1 = z0 + d;
        m.quad(vec3(w, 0.45f, z1), vec3(w, 0.45f, z0), vec3(w, wallH, z0), vec3(w, wallH, z1));
        m.quad(vec3(-w, 0.45f, z0), vec3(-w, 0.45f, z1), vec3(-w, wallH, z1), vec3(-w, wallH, z0));
    }
    // The tip stops at 3.9, 0.1 under the ridge, and the thatch clears the wall tops by about
    // 0.14, so the gables don't poke through the roof. Raise or flatten the roof with that in
    // mind.
    for (int side : {1, -1})  // gables
        m.polygon(side > 0 ? std::vector<vec3>{vec3(w, wallH, d), vec3(w, wallH, -d), vec3(w, ridge - 0.1f, 0)}
                           : std::vector<vec3>{vec3(-w, wallH, -d), vec3(-w, wallH, d), vec3(-w, ridge - 0.1f, 0)});
    m.setPaint(quad(hut::kThatch));
    const float eave = 0.45f, rw = w + 0.3f;
    for (int side : {1, -1}) {
        // a and b are the eave corners, c and e the ridge corners. The eave hangs 0.45 out and 0.3
        // below the wall top, at y = 2.0 and z = ±2.05.
        vec3 a(-rw, wallH - 0.3f, side * (d + eave)), b(rw, wallH - 0.3f, side * (d + eave));
        vec3 c(rw, ridge, 0.0f), e(-rw, ridge, 0.0f);
        vec3 up(0.0f, 0.22f, 0.0f);
        // Each slope gets a top raised by `up`, an underside and a strip closing the eave edge.
        // The −z slope mirrors the +z one, and mirroring flips the winding, so its corners are
        // listed in reverse to keep the faces pointing outwards.
        if (side > 0) {
            m.quad(a + up, b + up, c + up, e + up);
            m.quad(b, a, e, c);
            m.quad(a, b, b + up, a + up);
        } else {
            m.quad(b + up, a + up, e + up, c + up);
            m.quad(a, b, c, e);
            m.quad(b, a, a + up, b + up);
        }
    }
    m.setPaint(quad(hut::kDoor));
    m.box(vec3(-0.5f, 0.45f, d), vec3(0.5f, 1.95f, d + 0.08f));
    m.box(vec3(1.0f, 1.1f, d), vec3(1.6f, 1.7f, d + 0.06f));  // shutters
    m.box(vec3(-1.6f, 1.1f, d), vec3(-1.0f, 1.7f, d + 0.06f));
    m.setPaint(quad(hut::kStone));
    // Starts at 2.6, inside the hut, since the thatch's underside lies between about 3.1 and 3.6
    // here; the shaft therefore comes out of the roof with no gap below it.
    m.box(vec3(1.2f, 2.6f, -0.9f), vec3(1.7f, 4.5f, -0.4f));  // chimney
    if (store) {
        // The shop: an awning over the door, a counter and a hanging sign.
        m.setPaint(quad(hut::kDoor));
        // The awning is a sheet without thickness. This quad faces down and the next, with x
        // reversed, faces up, so it shows from both sides.
        m.quad(vec3(-1.3f, 2.1f, d), vec3(1.3f, 2.1f, d), vec3(1.3f, 1.85f, d + 1.0f), vec3(-1.3f, 1.85f, d + 1.0f));
        m.quad(vec3(1.3f, 2.1f, d), vec3(-1.3f, 2.1f, d), vec3(-1.3f, 1.85f, d + 1.0f), vec3(1.3f, 1.85f, d + 1.0f));
        // The posts reach 1.9, just past the sheet, which has sloped down to about 1.89 to 1.86 at
        // this depth.
        m.box(vec3(-1.3f, 0.0f, d + 0.85f), vec3(-1.18f, 1.9f, d + 0.97f));
        m.box(vec3(1.18f, 0.0f, d + 0.85f), vec3(1.3f, 1.9f, d + 0.97f));
        m.setPaint(quad(hut::kStone));
        m.box(vec3(0.7f, 0.0f, d + 0.1f), vec3(1.6f, 0.9f, d + 0.7f));
        m.setPaint(quad(hut::kThatch));
        m.box(vec3(-0.6f, 2.35f, d + 0.05f), vec3(0.6f, 2.85f, d + 0.15f));
    }
    return f;
}

ModelFile roof() {
    ModelFile f = model("models/roof.iqm", "mats/woodboard.png");
    MeshBuilder& m = f.mesh;
    m.setTiled(1.0f);
    // Centred on y = 0 rather than standing on it, so the origin lies in the middle of the slab.
    m.box(vec3(-1.05f, -0.1f, -1.05f), vec3(1.05f, 0.1f, 1.05f));
    m.taper(vec3(0, 0.1f, 0), vec2(1.0f, 1.0f), vec2(0.7f, 0.7f), 0.12f);
    return f;
}

ModelFile shelfModel() {
    ModelFile f = model("models/shelf.iqm", "mats/shelf.png");
    MeshBuilder& m = f.mesh;
    const float w = 1.0f, d = 0.32f, h = 2.4f;
    m.setPaint(quad(shelf::kBack));
    m.box(vec3(-w, 0.0f, -d), vec3(w, h, -d + 0.08f));
    m.setPaint(quad(shelf::kWood));
    m.box(vec3(-w, 0.0f, -d), vec3(-w + 0.1f, h, d));
    m.box(vec3(w - 0.1f, 0.0f, -d), vec3(w, h, d));
    m.box(vec3(-w, h - 0.1f, -d), vec3(w, h + 0.05f, d + 0.05f));
    // Boards at 0, 0.75, 1.5 and 2.25; the last ends at 2.33 and runs into the lid, which begins
    // at 2.3.
    for (int i = 0; i < 4; ++i)
        m.box(vec3(-w + 0.1f, i * 0.75f, -d), vec3(w - 0.1f, i * 0.75f + 0.08f, d));
    // One box per gap stands for a whole row of books. It rests on its board, ends 0.1 below the
    // next and sits 0.05 back from the front edge; the middle row takes the second picture.
    for (int i = 0; i < 3; ++i) {
        m.setPaint(quad(i % 2 ? shelf::kBooks2 : shelf::kBooks));
        m.box(vec3(-w + 0.12f, i * 0.75f + 0.08f, -d + 0.1f), vec3(w - 0.12f, i * 0.75f + 0.65f, d - 0.05f));
    }
    return f;
}

ModelFile table() {
    ModelFile f = model("models/table.iqm", "mats/wooddarkb.png");
    MeshBuilder& m = f.mesh;
    m.setTiled(1.0f);
    m.box(vec3(-0.68f, 1.22f, -0.88f), vec3(0.68f, 1.4f, 0.88f));
    legs(m, 0.55f, 0.72f, 1.22f, 0.09f);
    return f;
}

ModelFile cupboard() {
    // These are the joint numbers used by setJoint and by the poses, so they must keep the order
    // of the add calls below.
    enum { kRoot, kDoorL, kDoorR };
    ModelFile f = model("models/cupboard.iqm", "mats/wooddarkb.png");
    f.skeleton.add("B_Root", -1, vec3(0.0f));
    // Each door joint lies on its hinge line at x = ±0.88, so turning the joint swings the door
    // about its outer edge instead of its middle.
    f.skeleton.add("B_Door.L", kRoot, vec3(-0.88f, 0.0f, 0.6f));
    f.skeleton.add("B_Door.R", kRoot, vec3(0.88f, 0.0f, 0.6f));
    MeshBuilder& m = f.mesh;
    m.setTiled(1.0f);
    m.setJoint(kRoot);
    m.box(vec3(-0.9f, 0.1f, -0.6f), vec3(0.9f, 2.2f, -0.5f));
    m.box(vec3(-0.9f, 0.1f, -0.6f), vec3(-0.8f, 2.2f, 0.55f));
    m.box(vec3(0.8f, 0.1f, -0.6f), vec3(0.9f, 2.2f, 0.55f));
    m.box(vec3(-0.95f, 2.2f, -0.65f), vec3(0.95f, 2.4f, 0.65f));
    m.box(vec3(-0.9f, 0.0f, -0.6f), vec3(0.9f, 0.15f, 0.58f));
    legs(m, 0.82f, 0.52f, 0.1f, 0.06f);
    for (int side : {-1, 1}) {
        m.setJoint(side < 0 ? kDoorL : kDoorR);
        float hinge = side * 0.88f;
        // The door runs from its hinge to 0.01 short of the centre: −0.88 to −0.01 on the left,
        // 0.01 to 0.88 on the right. The 0.02 slit keeps the two from touching when shut.
        m.box(vec3(std::min(hinge, 0.0f) + (side < 0 ? 0.0f : 0.01f), 0.15f, 0.55f),
              vec3(std::max(hinge, 0.0f) - (side < 0 ? 0.01f : 0.0f), 2.18f, 0.63f));
        m.box(vec3(-side * 0.12f - 0.05f, 1.05f, 0.63f), vec3(-side * 0.12f + 0.05f, 1.3f, 0.7f));  // knob
    }
    // `open` goes from 0 for shut to 1 for fully open. The angles have opposite signs so the doors
    // mirror each other: 0.5 gives −52.5 and 52.5.
    auto doors = [](Pose& p, float open) {
        p[kDoorL].rotation = euler(0.0f, -105.0f * open);
        p[kDoorR].rotation = euler(0.0f, 105.0f * open);
    };
    // The clips outlive this function, so they capture `doors` by value; a reference would dangle.
    // "shut" uses one minus the same curve, which makes it the exact reverse of "open".
    f.clips.push_back({"open", 10, false, [=](float t, Pose& p) { doors(p, ease(0.0f, 1.0f, t)); }});
    f.clips.push_back({"shut", 10, false, [=](float t, Pose& p) { doors(p, 1.0f - ease(0.0f, 1.0f, t)); }});
    return f;
}

ModelFile sign() {
    ModelFile f = model("models/sign.iqm", "mats/woodboard.png");
    MeshBuilder& m = f.mesh;
    m.setTiled(1.0f);
    m.box(vec3(-0.09f, 0.0f, -0.09f), vec3(0.09f, 1.55f, 0.09f));
    // The board's back lies on the front face of the post, at z = 0.09.
    m.box(vec3(-0.7f, 0.8f, 0.09f), vec3(0.7f, 1.45f, 0.2f));
    m.taper(vec3(0, 1.55f, 0), vec2(0.12f, 0.12f), vec2(0.02f, 0.02f), 0.12f);
    return f;
}

ModelFile scroll() {
    ModelFile f = model("models/scroll.iqm", "mats/scroll.png");
    MeshBuilder& m = f.mesh;
    m.setPaint(kScrollSheet);
    // Two quads make the sheet visible from above and below; they lie 0.01 apart so they don't
    // coincide.
    m.quad(vec3(-0.6f, 0.05f, 0.45f), vec3(0.6f, 0.05f, 0.45f), vec3(0.6f, 0.05f, -0.45f), vec3(-0.6f, 0.05f, -0.45f));
    m.quad(vec3(-0.6f, 0.04f, -0.45f), vec3(0.6f, 0.04f, -0.45f), vec3(0.6f, 0.04f, 0.45f), vec3(-0.6f, 0.04f, 0.45f));
    m.setPaint(kScrollRod);
    for (int side : {1, -1}) {
        // A prism grows along +y, so the rod is first turned to lie along +x and then moved. From
        // x = −0.72 with length 1.44 it ends at 0.72, sticking out 0.12 past the sheet at both
        // ends. At z = ±0.5 with radius 0.1 it covers the sheet's edge at ±0.45.
        m.push(glm::translate(glm::mat4(1.0f), vec3(-0.72f, 0.1f, side * 0.5f)) *
               glm::rotate(glm::mat4(1.0f), -kPi / 2, vec3(0, 0, 1)));
        m.prism(vec3(0.0f), 0.1f, 0.1f, 1.44f, 6);
        // Without the pop, the second rod would be placed relative to the first.
        m.pop();
    }
    return f;
}

ModelFile rockblock() {
    ModelFile f = model("models/rockblock.iqm", "mats/rock-blue.png");
    MeshBuilder& m = f.mesh;
    m.setPaint(kWhole);
    m.box(vec3(-0.98f, 0.0f, -0.98f), vec3(0.98f, 1.3f, 0.98f));
    m.taper(vec3(0, 1.3f, 0), vec2(0.98f, 0.98f), vec2(0.8f, 0.8f), 0.2f);
    return f;
}

// Doors span x from 0 to 2 so they turn about their edge at the origin.
ModelFile door() {
    ModelFile f = model("models/door.iqm", "mats/woodboard.png");
    MeshBuilder& m = f.mesh;
    m.setTiled(1.0f);
    m.box(vec3(0.02f, 0.0f, -0.12f), vec3(1.98f, 2.2f, 0.12f));
    // The crossbars are thicker than the door, so they stand out 0.06 on both faces.
    for (float y : {0.35f, 1.75f})
        m.box(vec3(0.1f, y, -0.18f), vec3(1.9f, y + 0.2f, 0.18f));
    m.box(vec3(1.55f, 1.0f, 0.12f), vec3(1.7f, 1.2f, 0.25f));
    return f;
}

ModelFile gate(const char* path, const char* material, bool spiked) {
    ModelFile f = model(path, material);
    MeshBuilder& m = f.mesh;
    m.setTiled(1.0f);
    int bars = spiked ? 7 : 6;
    for (int i = 0; i < bars; ++i) {
        // Dividing by bars − 1 puts the first bar at 0.15 and the last at 1.85 for either count,
        // 0.34 apart with six bars and about 0.28 with seven. At least two bars are needed.
        float x = 0.15f + i * (1.7f / (bars - 1));
        // The sine gives the plain gate uneven tops that are the same on every run: 2.0, about
        // 2.14, then about 2.08.
        float top = spiked ? 2.3f : 2.0f + 0.15f * std::sin(i * 1.3f);
        m.box(vec3(x - 0.1f, 0.0f, -0.1f), vec3(x + 0.1f, top, 0.1f));
        m.taper(vec3(x, top, 0), vec2(0.1f, 0.1f), vec2(0.01f, 0.01f), spiked ? 0.4f : 0.2f);
    }
    for (float y : {0.4f, 1.6f})
        m.box(vec3(0.02f, y, -0.16f), vec3(1.98f, y + 0.18f, 0.16f));
    if (!spiked)
        m.box(vec3(0.1f, 0.5f, 0.16f), vec3(1.9f, 0.65f, 0.24f));
    return f;
}

ModelFile lockdoorModel() {
    ModelFile f = model("models/lockdoor.iqm", "models/lockdoor.png");
    MeshBuilder& m = f.mesh;
    UvRect boards = quad(lockdoor::kBoards), frame = quad(lockdoor::kFrame);
    // The four narrow edges show the frame, the two broad faces at ±z the boards.
    m.box(vec3(0.02f, 0.0f, -0.14f), vec3(1.98f, 2.2f, 0.14f), {frame, frame, frame, frame, boards, boards});
    m.setPaint(quad(lockdoor::kIron));
    // Wider and thicker than the door itself, so the bands wrap round its edges.
    for (float y : {0.3f, 1.8f})
        m.box(vec3(0.0f, y, -0.18f), vec3(2.0f, y + 0.16f, 0.18f));
    m.setPaint(quad(lockdoor::kPlate));
    // One plate on each face at the same x and y, so the door looks locked from either side.
    m.box(vec3(1.3f, 0.8f, 0.14f), vec3(1.75f, 1.4f, 0.22f));
    m.box(vec3(1.3f, 0.8f, -0.22f), vec3(1.75f, 1.4f, -0.14f));
    return f;
}

// A pressure pad; the game squashes it in y to 0.5 when off and 0.2 when on.
ModelFile switchPlate() {
    ModelFile f = model("models/switch.iqm", "mats/switch_off_red.png");
    MeshBuilder& m = f.mesh;
    m.setPaint(kEdgeStrip);
    // Both rings are built without caps, because the lid added below closes the top with a paint
    // of its own.
    m.prism(vec3(0.0f), 0.72f, 0.66f, 0.2f, 8, kPi / 8, false);
    m.prism(vec3(0, 0.2f, 0), 0.55f, 0.55f, 0.4f, 8, kPi / 8, false);
    std::vector<vec3> lid;
    for (int i = 0; i < 8; ++i) {
        // The lid repeats the upper ring's turn, radius and top height, 0.2 + 0.4 = 0.6; change
        // one and the other must follow. Sine for x and cosine for z run counter-clockwise seen
        // from above, so the lid faces up.
        float a = kPi / 8 + 2 * kPi * i / 8;
        lid.push_back(vec3(std::sin(a) * 0.55f, 0.6f, std::cos(a) * 0.55f));
    }
    m.setPaint(kWhole);
    m.polygon(lid);
    return f;
}

ModelFile obeliskModel() {
    ModelFile f = model("models/obelisk.iqm", "models/obelisk_off.png");
    MeshBuilder& m = f.mesh;
    m.setPaint(quad(obelisk::kStone));
    m.box(vec3(-0.6f, 0.0f, -0.6f), vec3(0.6f, 0.35f, 0.6f));
    m.setPaint(quad(obelisk::kRunes));
    m.taper(vec3(0, 0.35f, 0), vec2(0.42f, 0.42f), vec2(0.3f, 0.3f), 2.1f);
    m.setPaint(quad(obelisk::kCap));
    // Slightly wider than the shaft's top, 0.32 against 0.3, which gives the cap a small lip.
    m.taper(vec3(0, 2.45f, 0), vec2(0.32f, 0.32f), vec2(0.01f, 0.01f), 0.45f);
    m.setPaint(quad(obelisk::kGlow));
    // The shaft is about 0.31 deep at this height, so the ball's centre lies almost on the front
    // face and about half of it shows.
    m.ball(vec3(0, 2.2f, 0.32f), vec3(0.1f), 2, 4);
    return f;
}

ModelFile fireplace() {
    ModelFile f = model("models/fireplace.iqm", "mats/woodboard.png");
    MeshBuilder& m = f.mesh;
    m.setTiled(1.0f);
    for (int i = 0; i < 9; ++i) {
        float a = 2 * kPi * i / 9;
        // Even stones are 0.35 high and odd ones 0.45. With nine of them, the first and the last,
        // which are neighbours, are both low.
        m.prism(vec3(std::sin(a) * 1.2f, 0.0f, std::cos(a) * 1.2f), 0.3f, 0.27f, 0.35f + 0.1f * (i % 2), 6, a);
    }
    for (int i = 0; i < 3; ++i) {
        // Read from right to left: the log tips 1.2 radians towards +z, moves out to z = −0.9 and
        // then turns 120 degrees per step about the middle. Its 1.2 length takes it from y = 0.25
        // up to about 0.68 and just past the centre, so the three cross there.
        m.push(glm::rotate(glm::mat4(1.0f), i * 2 * kPi / 3, vec3(0, 1, 0)) *
               glm::translate(glm::mat4(1.0f), vec3(0.0f, 0.25f, -0.9f)) *
               glm::rotate(glm::mat4(1.0f), 1.2f, vec3(1, 0, 0)));
        m.prism(vec3(0.0f), 0.16f, 0.14f, 1.2f, 5);
        m.pop();
    }
    return f;
}

ModelFile fireflame() {
    ModelFile f = model("models/fireflame.iqm", "mats/fire.png");
    MeshBuilder& m = f.mesh;
    m.setPaint(kWhole);
    // The last argument shifts the tip. The three lower flames start off centre and lean further
    // out, so the fire spreads around this tall one.
    m.taper(vec3(0.0f), vec2(0.55f, 0.55f), vec2(0.02f, 0.02f), 2.4f, vec2(0.1f, 0.0f));
    m.taper(vec3(0.35f, 0.0f, 0.2f), vec2(0.3f, 0.3f), vec2(0.01f, 0.01f), 1.5f, vec2(0.2f, 0.1f));
    m.taper(vec3(-0.35f, 0.0f, -0.15f), vec2(0.32f, 0.32f), vec2(0.01f, 0.01f), 1.7f, vec2(-0.25f, -0.1f));
    m.taper(vec3(0.0f, 0.0f, -0.4f), vec2(0.25f, 0.25f), vec2(0.01f, 0.01f), 1.2f, vec2(0.0f, -0.2f));
    return f;
}

ModelFile lavaball() {
    ModelFile f = model("models/lavaball.iqm", "mats/lava.png");
    f.mesh.setTiled(1.4f);
    // Centred on the origin, not standing on it, so it turns about its own middle. The fixed seed
    // keeps the lumps the same on every run.
    f.mesh.ball(vec3(0.0f), vec3(0.7f), 4, 7, 0.12f, 31);
    return f;
}

ModelFile crate() {
    ModelFile f = model("models/crate.iqm", "mats/crate.png");
    f.mesh.setPaint(kWhole);
    f.mesh.box(vec3(-0.68f, 0.0f, -0.68f), vec3(0.68f, 1.0f, 0.68f));
    return f;
}

ModelFile boulder() {
    ModelFile f = model("models/boulder.iqm", "mats/rock.png");
    f.mesh.setTiled(1.6f);
    // Also centred on the origin, so about 0.8 of it lies below y = 0.
    f.mesh.ball(vec3(0.0f), vec3(0.8f), 5, 7, 0.13f, 41);
    return f;
}

ModelFile stump() {
    ModelFile f = model("models/stump.iqm", "mats/tree.png");
    MeshBuilder& m = f.mesh;
    m.setPaint(quad(tree::kBark));
    // Has no caps; the ring-painted polygon below closes it, and so must match its seven sides,
    // top radius 0.4 and height 0.5.
    m.prism(vec3(0.0f), 0.5f, 0.4f, 0.5f, 7, 0.0f, false);
    for (int i = 0; i < 4; ++i) {
        float a = i * kPi / 2 + 0.4f;
        // The roots start 0.45 from the centre and their tips shift 0.2 inwards, ending inside the
        // trunk so that no loose point shows.
        m.taper(vec3(std::sin(a) * 0.45f, 0.0f, std::cos(a) * 0.45f), vec2(0.14f, 0.14f), vec2(0.04f, 0.04f), 0.25f,
                vec2(-std::sin(a) * 0.2f, -std::cos(a) * 0.2f));
    }
    std::vector<vec3> top;
    for (int i = 0; i < 7; ++i) {
        float a = 2 * kPi * i / 7;
        top.push_back(vec3(std::sin(a) * 0.4f, 0.5f, std::cos(a) * 0.4f));
    }
    m.setPaint(quad(tree::kRings));
    m.polygon(top);
    return f;
}

ModelFile grass() {
    ModelFile f = model("models/grass.iqm", "mats/tree.png");
    MeshBuilder& m = f.mesh;
    for (int i = 0; i < 9; ++i) {
        // Steps of 2.4 radians, close to the golden angle, spread the blades without visible rows,
        // while r cycles through 0.15, 0.325 and 0.5.
        float a = i * 2.4f, r = 0.15f + 0.35f * (i % 3) / 2.0f;
        vec3 base(std::sin(a) * r, 0.0f, std::cos(a) * r);
        m.setPaint(quad(i % 2 ? tree::kLeavesDark : tree::kLeaves));
        // (i * 7) % 4 runs 0, 3, 2, 1, giving heights of 0.8, 1.1, 1.0 and 0.9 in turn. Each blade
        // leans away from the centre.
        m.taper(base, vec2(0.13f, 0.08f), vec2(0.01f, 0.01f), 0.8f + 0.3f * ((i * 7) % 4) / 3.0f,
                vec2(std::sin(a) * 0.35f, std::cos(a) * 0.35f));
    }
    return f;
}

// Blob shadows: one flat quad, one unit across, drawn with the mask textures.
ModelFile shadowQuad(const char* path, const char* material) {
    ModelFile f = model(path, material);
    f.mesh.setPaint(kWhole);
    // A single face, wound to look up; it has no underside.
    f.mesh.quad(vec3(-0.5f, 0.0f, 0.5f), vec3(0.5f, 0.0f, 0.5f), vec3(0.5f, 0.0f, -0.5f), vec3(-0.5f, 0.0f, -0.5f));
    return f;
}

}  // namespace

// Each path must be unique, since two models with the same one would be written to the same file.
std::vector<ModelFile> propModels() {
    std::vector<ModelFile> out;
    out.push_back(bedModel());
    out.push_back(bench());
    out.push_back(plank());
    out.push_back(hutModel("models/hut.iqm", false));
    out.push_back(hutModel("models/hutstore.iqm", true));
    out.push_back(roof());
    out.push_back(shelfModel());
    out.push_back(table());
    out.push_back(cupboard());
    out.push_back(sign());
    out.push_back(scroll());
    out.push_back(rockblock());
    out.push_back(door());
    out.push_back(gate("models/gate.iqm", "mats/woodboard.png", false));
    out.push_back(gate("models/gatebk.iqm", "mats/blackrock.png", true));
    out.push_back(lockdoorModel());
    out.push_back(switchPlate());
    out.push_back(obeliskModel());
    out.push_back(fireplace());
    out.push_back(fireflame());
    out.push_back(lavaball());
    out.push_back(crate());
    out.push_back(boulder());
    out.push_back(stump());
    out.push_back(grass());
    out.push_back(shadowQuad("models/shadow.iqm", "mats/smask-circ.png"));
    out.push_back(shadowQuad("models/shadow-sq.iqm", "mats/smask-rect.png"));
    return out;
}
