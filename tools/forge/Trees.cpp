/*
 * Builds ten low-polygon trees and paints the ten leaf and bark sheets that go with them. Each
 * family row supplies a sheet path and four colours; treeModels() hands the row to two shape
 * functions, and treeTextures() turns it into a full sheet and a thinned twin. Shapes and sheets
 * meet in the kQuad slots, so a slot must mean the same thing in sheet() and in the paint() calls.
 * Paint is a state of the mesh builder that lasts until it is set again, so leaves must be chosen
 * anew after a trunk or bough.
 */
#include "Trees.h"
#include "Noise.h"
#include "Paint.h"
#include "Palette.h"
#include <cmath>
#include <string>

using namespace pal;
using glm::vec2;
using glm::vec3;

namespace {
// One land's look. treeModels() picks the rows of kFamilies by position, so a reordering there
// must be matched by its indices.
struct Family {
    const char* sheet;
    uint32_t leaves, leavesDark, highlight, bark;
};

// Fields keep the first sheet's name: it is the default of any layer that names none.
const Family kFamilies[] = {
    {"mats/tree.png", kGreen, kDarkGreen, kLightGreen, kBrown},
    {"mats/tree-forest.png", kDarkGreen, kDarkGreen, kGreen, kDarkBrown},
    {"mats/tree-snow.png", kWhite, kDarkGreen, kIce, kDarkBrown},
    {"mats/tree-volcano.png", kGrey, kCharcoal, kOrange, kInk},
    {"mats/tree-blight.png", kPlum, kCharcoal, kViolet, kSlate},
};

// Paints one 64 × 64 sheet in four slots. The ring centre at + 16 takes a slot to be 32 × 32.
Image sheet(const Family& f, uint32_t seed) {
    Image img(64, 64);
    for (int slot : {tree::kLeaves, tree::kLeavesDark}) {
        PixelRect r = kQuad.rect(slot);
        Rgba base = rgb(slot == tree::kLeaves ? f.leaves : f.leavesDark);
        for (int y = 0; y < r.h; ++y)
            for (int x = 0; x < r.w; ++x) {
                // Halving x and y makes clumps of 2 × 2 texels, which carry 60% of the value. The
                // fractal part has the same seed and slot-local coordinates in both leaf slots, so
                // it repeats there while the clumps differ. Two values of 0.5 give 0.5 and keep
                // the base colour; two of 0.8 give 0.8 and go halfway to the highlight.
                float n = hashNoise(x / 2, y / 2, seed + uint32_t(slot)) * 0.6f + fractalNoise(float(x), float(y), 8, 32, seed + 1) * 0.4f;
                Rgba c = n < 0.3f ? shade(base, 0.75f) : n > 0.72f ? mix(base, rgb(f.highlight), 0.5f) : base;
                img.set(r.x + x, r.y + y, c);
            }
    }
    planksFill(img, kQuad.rect(tree::kBark), rgb(f.bark), 4, false, seed + 2);
    PixelRect rings = kQuad.rect(tree::kRings);
    img.fillRect(rings.x, rings.y, rings.w, rings.h, rgb(f.bark));
    // Discs of radius 15, 12, 9, 6 and 3, each covered by a tan one a texel smaller, leave thin
    // rings. They must run from large to small, or a later disc would hide the earlier ones.
    for (float r = 15.0f; r > 1.0f; r -= 3.0f) {
        img.fillCircle(float(rings.x + 16), float(rings.y + 16), r, r > 13.0f ? rgb(f.bark) : rgb(kSand));
        img.fillCircle(float(rings.x + 16), float(rings.y + 16), r - 1.0f, rgb(kTan));
    }
    img.fillCircle(float(rings.x + 16), float(rings.y + 16), 1.5f, rgb(kLightBrown));
    return img;
}

// The crown of a tree the hero stands behind: leaves cut out in a coarse checker (wide
// holes at any distance) and three texels in four of the rest, so even through two or
// three layers of leaves most of what stands behind shows; bark kept.
Image thinned(Image img) {
    // The image came in by value, so clearing texels here leaves the caller's full sheet intact.
    for (int slot : {tree::kLeaves, tree::kLeavesDark}) {
        PixelRect r = kQuad.rect(slot);
        // A texel stays if its 4 × 4 block is an even one and both x and y are even: (2, 0) stays,
        // (1, 0) and (4, 0) go. That keeps one leaf texel in eight.
        for (int y = 0; y < r.h; ++y)
            for (int x = 0; x < r.w; ++x)
                if ((x / 4 + y / 4) % 2 || x % 2 || y % 2) img.set(r.x + x, r.y + y, Rgba{0, 0, 0, 0});
    }
    return img;
}

ModelFile tree(const char* path, const Family& family) {
    ModelFile f;
    f.path = path;
    f.material = family.sheet;
    return f;
}

void paint(MeshBuilder& m, int slot) { m.setPaint(kQuad.uv(slot)); }

// The camera looks down at about 45 degrees: a crown sits high on its trunk, so a length
// of trunk shows under it and the tree reads as standing on its own shadow.
void trunk(MeshBuilder& m, float radius, float height) {
    paint(m, tree::kBark);
    m.prism(vec3(0.0f), radius, radius * 0.65f, height, 6);
    // Root flares keep the foot from looking stuck in the ground.
    for (int i = 0; i < 3; ++i) {
        // 2.1 radians is close to a third of a turn, which spreads the three flares evenly round
        // the foot.
        float a = float(i) * 2.1f + 0.3f;
        vec3 out(std::sin(a), 0.0f, std::cos(a));
        // The flare starts 0.7 radius out and leans back by 0.5, so its thin top ends inside the
        // trunk.
        m.taper(out * radius * 0.7f, vec2(radius * 0.35f), vec2(0.03f), radius * 1.2f, vec2(-out.x, -out.z) * radius * 0.5f);
    }
}

// A bough from the trunk out to (reach, height), thinning towards its tip.
void bough(MeshBuilder& m, float angle, float from, float rise, float reach, float thick) {
    paint(m, tree::kBark);
    vec3 out(std::sin(angle), 0.0f, std::cos(angle));
    // `rise` counts from the start of the bough, not from the ground: from 2.0 with rise 1.1 puts
    // the tip at 3.1.
    m.taper(vec3(0.0f, from, 0.0f), vec2(thick), vec2(thick * 0.35f), rise, vec2(out.x, out.z) * reach);
}

// Tiered cones of a conifer: bottom, step up and shrink per tier; snow lies on each tier
// when `snowed`.
void tiers(MeshBuilder& m, int count, float bottom, float radius, float step, bool snowed) {
    for (int i = 0; i < count; ++i) {
        // A tier is 1.7 steps tall, so it reaches 0.7 of a step into the next and no trunk shows
        // between. The radius shrinks by 0.22 of the first per tier, which allows five tiers at
        // most: a sixth would get 1 - 1.1, below zero.
        float y = bottom + float(i) * step, r = radius * (1.0f - 0.22f * float(i)), h = step * 1.7f;
        paint(m, snowed || i % 2 ? tree::kLeavesDark : tree::kLeaves);
        m.prism(vec3(0, y, 0), r, 0.0f, h, 7, float(i) * 0.4f);
        if (!snowed) continue;
        paint(m, tree::kLeaves);
        // At 0.42 of its height the cone has narrowed to 0.58 r; the cap starts there with 0.62 r
        // and ends at 1.02 h, so it lies just outside the green and is not swallowed by it.
        m.prism(vec3(0, y + h * 0.42f, 0), r * 0.62f, 0.0f, h * 0.6f, 7, float(i) * 0.4f);
    }
}

ModelFile meadowOak(const Family& f) {
    ModelFile t = tree("models/tree2.iqm", f);
    MeshBuilder& m = t.mesh;
    trunk(m, 0.36f, 3.0f);
    bough(m, 0.9f, 2.0f, 1.1f, 0.7f, 0.12f);
    bough(m, 3.8f, 2.3f, 1.0f, 0.6f, 0.1f);
    paint(m, tree::kLeaves);
    m.ball(vec3(0.0f, 4.1f, 0.0f), vec3(1.5f, 1.05f, 1.6f), 4, 7, 0.1f, 51);
    m.ball(vec3(0.2f, 4.9f, -0.2f), vec3(0.75f, 0.6f, 0.75f), 3, 6, 0.1f, 54);
    paint(m, tree::kLeavesDark);
    m.ball(vec3(0.95f, 3.75f, 0.3f), vec3(0.8f, 0.7f, 0.8f), 3, 6, 0.1f, 52);
    m.ball(vec3(-0.9f, 3.9f, -0.5f), vec3(0.8f, 0.75f, 0.8f), 3, 6, 0.1f, 53);
    return t;
}

ModelFile meadowPine(const Family& f) {
    ModelFile t = tree("models/tree4.iqm", f);
    trunk(t.mesh, 0.3f, 2.8f);
    tiers(t.mesh, 3, 2.4f, 1.5f, 0.85f, false);
    return t;
}

ModelFile fir(const Family& f) {
    ModelFile t = tree("models/tree-forest1.iqm", f);
    trunk(t.mesh, 0.32f, 2.8f);
    tiers(t.mesh, 4, 2.3f, 1.25f, 0.85f, false);
    return t;
}

ModelFile oldOak(const Family& f) {
    ModelFile t = tree("models/tree-forest2.iqm", f);
    MeshBuilder& m = t.mesh;
    trunk(m, 0.5f, 3.1f);
    // The clumps below use the same angles and reach. A tip at 2.4 + 1.3 = 3.7 ends inside its
    // clump, whose centre is at 4.0 or 4.2 with a half height of 0.7; change both loops together.
    for (int i = 0; i < 4; ++i) bough(m, float(i) * 1.6f + 0.5f, 2.4f, 1.3f, 0.8f, 0.14f);
    for (int i = 0; i < 4; ++i) {
        float a = float(i) * 1.6f + 0.5f;
        paint(m, i % 2 ? tree::kLeavesDark : tree::kLeaves);
        m.ball(vec3(std::sin(a) * 0.8f, 4.0f + 0.2f * float(i % 2), std::cos(a) * 0.8f), vec3(0.95f, 0.7f, 0.95f), 3, 6, 0.12f,
               60 + unsigned(i));
    }
    paint(m, tree::kLeaves);
    m.ball(vec3(0.0f, 4.6f, 0.0f), vec3(1.0f, 0.65f, 1.0f), 3, 7, 0.1f, 65);
    return t;
}

ModelFile snowPine(const Family& f) {
    ModelFile t = tree("models/tree-snow1.iqm", f);
    trunk(t.mesh, 0.3f, 2.6f);
    tiers(t.mesh, 4, 2.2f, 1.2f, 0.8f, true);
    return t;
}

ModelFile snowBush(const Family& f) {
    ModelFile t = tree("models/tree-snow2.iqm", f);
    MeshBuilder& m = t.mesh;
    trunk(m, 0.3f, 2.9f);
    paint(m, tree::kLeavesDark);
    m.ball(vec3(0.0f, 3.9f, 0.0f), vec3(1.3f, 0.95f, 1.3f), 4, 7, 0.12f, 71);
    paint(m, tree::kLeaves);  // the snow lying on top
    // The snow reaches 4.45 + 0.5 = 4.95, a little above the dark crown's 4.85, so it shows from
    // above.
    m.ball(vec3(0.0f, 4.45f, 0.0f), vec3(1.1f, 0.5f, 1.1f), 3, 7, 0.08f, 72);
    return t;
}

// A charred snag: broken boughs, a few clumps of ash and embers at their tips.
ModelFile charredSnag(const Family& f) {
    ModelFile t = tree("models/tree-volcano1.iqm", f);
    MeshBuilder& m = t.mesh;
    trunk(m, 0.34f, 3.4f);
    for (int i = 0; i < 3; ++i) {
        float a = float(i) * 2.2f + 0.4f, from = 1.8f + 0.5f * float(i);
        bough(m, a, from, 0.9f, 0.9f, 0.1f);
        // bough() has just set bark, so the clump needs its own slot. Its centre lies 0.05 above
        // the bough's tip.
        paint(m, i == 1 ? tree::kLeaves : tree::kLeavesDark);
        m.ball(vec3(std::sin(a) * 0.9f, from + 0.95f, std::cos(a) * 0.9f), vec3(0.45f, 0.35f, 0.45f), 3, 5, 0.15f,
               80 + unsigned(i));
    }
    return t;
}

ModelFile ashCone(const Family& f) {
    ModelFile t = tree("models/tree-volcano2.iqm", f);
    MeshBuilder& m = t.mesh;
    trunk(m, 0.28f, 2.6f);
    paint(m, tree::kLeavesDark);
    m.prism(vec3(0, 2.2f, 0), 1.25f, 0.0f, 2.4f, 5, 0.3f);
    bough(m, 2.0f, 1.2f, 0.7f, 0.8f, 0.09f);
    return t;
}

// Blight: crooked, leafless boughs and a thin, sickly crown.
ModelFile crookedTree(const Family& f) {
    ModelFile t = tree("models/tree-blight1.iqm", f);
    MeshBuilder& m = t.mesh;
    paint(m, tree::kBark);
    m.taper(vec3(0.0f), vec2(0.34f), vec2(0.22f), 1.6f, vec2(0.3f, 0.1f));
    // The upper stem starts 0.05 below the top of the lower one, at the same lean and width, so
    // the bend has no gap.
    m.taper(vec3(0.3f, 1.55f, 0.1f), vec2(0.22f), vec2(0.12f), 1.5f, vec2(-0.45f, -0.1f));
    for (int i = 0; i < 4; ++i) {
        float a = float(i) * 1.7f + 0.9f;
        bough(m, a, 1.6f + 0.35f * float(i), 0.6f + 0.2f * float(i % 2), 0.9f, 0.08f);
    }
    paint(m, tree::kLeaves);
    m.ball(vec3(-0.1f, 3.6f, 0.0f), vec3(1.3f, 0.55f, 1.3f), 3, 5, 0.2f, 91);
    return t;
}

ModelFile thornTree(const Family& f) {
    ModelFile t = tree("models/tree-blight2.iqm", f);
    MeshBuilder& m = t.mesh;
    trunk(m, 0.3f, 3.0f);
    for (int i = 0; i < 7; ++i) {
        // Steps of 2.4 radians, about 137 degrees, wind the thorns up the trunk without setting
        // one straight above another.
        float a = float(i) * 2.4f, from = 1.0f + 0.25f * float(i);
        vec3 out(std::sin(a), 0.0f, std::cos(a));
        paint(m, tree::kBark);
        m.taper(vec3(0.0f, from, 0.0f), vec2(0.07f), vec2(0.01f), 0.35f, vec2(out.x, out.z) * 0.9f);
    }
    paint(m, tree::kLeavesDark);
    m.ball(vec3(0.0f, 3.6f, 0.0f), vec3(1.35f, 0.75f, 1.5f), 3, 6, 0.25f, 95);
    return t;
}
}  // namespace

std::vector<ModelFile> treeModels() {
    const Family &fields = kFamilies[0], &forest = kFamilies[1], &snow = kFamilies[2], &volcano = kFamilies[3],
                 &blight = kFamilies[4];
    return {meadowOak(fields), meadowPine(fields), fir(forest),          oldOak(forest),      snowPine(snow),
            snowBush(snow),    charredSnag(volcano), ashCone(volcano), crookedTree(blight), thornTree(blight)};
}

std::vector<NamedImage> treeTextures() {
    std::vector<NamedImage> out;
    // The seed grows by 10 before each sheet, so the first gets 131 and the next 141; sheet() also
    // uses the two numbers after its seed.
    uint32_t seed = 121;
    for (const Family& f : kFamilies) {
        Image full = sheet(f, seed += 10);
        std::string path = f.sheet;
        // Dropping four characters removes ".png", so "mats/tree.png" becomes
        // "mats/tree-thin.png"; a sheet path needs an extension of that length. The twin must be
        // made first, because the next line moves the full sheet away.
        out.push_back({path.substr(0, path.size() - 4) + "-thin.png", thinned(full)});
        out.push_back({path, std::move(full)});
    }
    return out;
}
