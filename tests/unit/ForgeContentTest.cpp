// The forge's output, read back through the engine's IQM reader from the data folder.
#include "render/IqmData.h"
#include "world/MapData.h"
#include "world/TMXLoader.h"
#include <SDL_image.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace {

// What load() gathers from one file; the other members are to be relied on only when ok is true,
// since a failed read can leave them empty or partly filled.
struct LoadedModel {
    IqmData data;
    std::vector<JointPose> joints;
    std::vector<AnimationInfo> animations;
    bool ok = false;
};

// A file that can't be opened gives an empty vector, because the iterator over a failed stream is
// at its end from the start.
std::vector<uint8_t> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Reads a model from the forge's output folder in stages, each relying on the one before: raw
// bytes, header, geometry with joints, then animations. Any failure returns early with ok still
// false, so callers test that one flag.
LoadedModel load(const std::string& name) {
    LoadedModel m;
    std::vector<uint8_t> file = readBytes(std::string(ORVATH_BIN_DIR) + "/" + name);
    // readHeader gets a bare pointer and no length, so the buffer must be known to hold a full
    // header first.
    if (file.size() < kIqmHeaderSize)
        return m;
    IqmHeader header = IqmData::readHeader(file.data());
    // The size the header states must equal the bytes read, which catches a truncated file before
    // its geometry is parsed. The geometry is read at scale 1, and the tests that care about size
    // pass their own scale later.
    if (header.filesize != file.size() || !m.data.readGeometry(file, header, 1.0f, m.joints))
        return m;
    // A model without animations counts as loaded; one that claims some must have them read
    // without error.
    m.ok = header.numAnims == 0 || m.data.readAnimations(file, header, m.animations);
    return m;
}

// Gives a set, as the tests ask only whether a clip is present, not where it stands or how often.
std::set<std::string> animationNames(const LoadedModel& m) {
    std::set<std::string> names;
    for (const AnimationInfo& a : m.animations)
        names.insert(std::string(a.name, strnlen(a.name, kAnimationNameSize)));
    return names;
}

// Unlike the clip names these keep their order and any repeats, because the skeleton comparison
// below matches joints by index.
std::vector<std::string> jointNames(const LoadedModel& m) {
    std::vector<std::string> names;
    for (const JointPose& j : m.joints)
        names.push_back(std::string(j.name, strnlen(j.name, kJointNameSize)));
    return names;
}

// The length of this list is also the exact clip count expected of blacksmith.iqm, so a clip added
// to or dropped from that model needs the same change here.
const char* const kClips[] = {"Idle", "Run",  "PushWalk", "StrikeFore", "StrikeBack", "Talk", "Jump", "Air",
                              "Land", "Hit1", "Die",      "BlockVert",  "Get",        "Roll", "Pose", "Wave"};

// Bare names, without folder or extension; the test adds both. The blacksmith itself is left out
// because it is the model these are compared with.
const char* const kHumanoids[] = {"blacksmith2", "blacksmithdress", "minion", "firewizard", "blacklord",
                                  "oracle",      "woodsmith",       "locksmith", "temptress", "npc-jb",
                                  "npc-jd",      "townee1",         "townee2",   "townee3"};

}  // namespace

TEST(ForgeContent, BlacksmithCarriesTheSixteenClipsAndTheWeaponJoints) {
    LoadedModel smith = load("models/blacksmith.iqm");
    ASSERT_TRUE(smith.ok);
    std::set<std::string> names = animationNames(smith);
    // This checks presence only, so an extra clip would pass here; the count in the next test is
    // what catches it.
    for (const char* clip : kClips)
        EXPECT_TRUE(names.count(clip)) << clip;
    std::vector<std::string> joints = jointNames(smith);
    EXPECT_NE(std::find(joints.begin(), joints.end(), "B_Hand.L"), joints.end());
    EXPECT_NE(std::find(joints.begin(), joints.end(), "B_Weapon.L"), joints.end());
}

// Reads the blacksmith's clips onto each of the other humanoids. Joint names must agree in order
// as well as content, and joint positions must agree too, since a clip made for one skeleton would
// bend a differently built one out of shape.
TEST(ForgeContent, HumanoidsShareTheBlacksmithSkeletonAndTakeItsClips) {
    LoadedModel smith = load("models/blacksmith.iqm");
    ASSERT_TRUE(smith.ok);
    // The raw bytes are needed besides the loaded model because readAnimations parses a file
    // buffer, here the blacksmith's, on behalf of another model.
    std::vector<uint8_t> clips = readBytes(std::string(ORVATH_BIN_DIR) + "/models/blacksmith.iqm");
    for (const char* name : kHumanoids) {
        LoadedModel m = load(std::string("models/") + name + ".iqm");
        ASSERT_TRUE(m.ok) << name;
        EXPECT_EQ(jointNames(m), jointNames(smith)) << name;
        // Positions are compared joint by joint at scale 1, allowing 0.0001 units for rounding.
        for (uint32_t j = 0; j < m.data.jointCount(); ++j)
            EXPECT_NEAR(glm::distance(m.joints[j].transform.position, smith.joints[j].transform.position), 0.0f, 1e-4f)
                << name << " joint " << j;
        // A list of its own, so that the count below covers the blacksmith's clips alone and not
        // those load() may have found in the model's own file.
        std::vector<AnimationInfo> animations;
        EXPECT_TRUE(m.data.readAnimations(clips, IqmData::readHeader(clips.data()), animations)) << name;
        EXPECT_EQ(animations.size(), std::size(kClips)) << name;
    }
}

// Each model lists the clips it must have, and further ones are allowed. Names are compared with
// case, so the cupboard needs "open" and "shut" exactly in lower case.
TEST(ForgeContent, MonstersHaveTheirClipsAndTheOgreAHand) {
    struct Case {
        const char* model;
        std::vector<std::string> clips;
    };
    const Case cases[] = {
        {"models/chook.iqm", {"Idle", "Run", "Hit1", "Die", "Jump"}},
        {"models/chook2.iqm", {"Idle", "Run", "Hit1", "Die", "Jump"}},
        {"models/blob.iqm", {"Idle", "Run", "Hit1", "Die", "Jump"}},
        {"models/bird.iqm", {"Idle", "Run", "Hit1", "Die"}},
        {"models/ogre.iqm", {"Idle", "Run", "Hit1", "Die", "StrikeFore", "Talk"}},
        {"models/cupboard.iqm", {"open", "shut"}},
    };
    for (const Case& c : cases) {
        LoadedModel m = load(c.model);
        ASSERT_TRUE(m.ok) << c.model;
        std::set<std::string> names = animationNames(m);
        for (const std::string& clip : c.clips)
            EXPECT_TRUE(names.count(clip)) << c.model << " " << clip;
    }
    std::vector<std::string> ogreJoints = jointNames(load("models/ogre.iqm"));
    EXPECT_NE(std::find(ogreJoints.begin(), ogreJoints.end(), "B_Hand.L"), ogreJoints.end());
}

// World-space size (engine axes: x across, y up, z deep) after the scale the game loads
// the model with, against what its kind needs.
struct SizeCase {
    const char* model;
    float scale;
    // Bounds on the extent along each axis, not corners of a box: {0.5, 1.5, 0.2} to {1.2, 2.0,
    // 1.0} asks for a model between 1.5 and 2 units tall, wherever it stands.
    glm::vec3 min, max;
};

// Measures each model's bounding box at the listed scale and holds it to the listed range.
// Changing a scale here without its bounds, or the reverse, shifts what is accepted: a crate at
// 1.1 must come out 1.0 to 1.2 high, so its unscaled height must lie between about 0.91 and 1.09.
TEST(ForgeContent, EveryModelLoadsAndHasTheSizeItsKindNeeds) {
    // Stands in for a missing upper limit; only the depth of the electric model uses it.
    const float any = 100.0f;
    const SizeCase cases[] = {
        {"models/blacksmith.iqm", 0.34f, {0.5f, 1.5f, 0.2f}, {1.2f, 2.0f, 1.0f}},
        {"models/blacksmith2.iqm", 0.34f, {0.5f, 1.5f, 0.2f}, {1.2f, 2.0f, 1.0f}},
        {"models/blacksmithdress.iqm", 0.34f, {0.5f, 1.5f, 0.2f}, {1.2f, 2.0f, 1.0f}},
        {"models/townee1.iqm", 0.34f, {0.5f, 1.5f, 0.2f}, {1.2f, 2.1f, 1.0f}},
        {"models/townee2.iqm", 0.34f, {0.5f, 1.5f, 0.2f}, {1.2f, 2.1f, 1.0f}},
        {"models/townee3.iqm", 0.34f, {0.5f, 1.5f, 0.2f}, {1.2f, 2.1f, 1.0f}},
        {"models/npc-jb.iqm", 0.34f, {0.5f, 1.5f, 0.2f}, {1.2f, 2.2f, 1.0f}},
        {"models/npc-jd.iqm", 0.34f, {0.5f, 1.5f, 0.2f}, {1.2f, 2.1f, 1.0f}},
        {"models/oracle.iqm", 0.34f, {0.5f, 1.5f, 0.2f}, {1.4f, 2.2f, 1.0f}},
        {"models/woodsmith.iqm", 0.35f, {0.5f, 1.5f, 0.2f}, {1.2f, 2.1f, 1.0f}},
        {"models/locksmith.iqm", 0.33f, {0.5f, 1.5f, 0.2f}, {1.2f, 2.1f, 1.0f}},
        {"models/temptress.iqm", 0.33f, {0.5f, 1.5f, 0.2f}, {1.2f, 2.1f, 1.0f}},
        {"models/firewizard.iqm", 0.34f, {0.5f, 1.5f, 0.2f}, {1.2f, 2.4f, 1.0f}},
        {"models/blacklord.iqm", 0.4f, {0.6f, 1.8f, 0.2f}, {1.5f, 2.5f, 1.2f}},
        {"models/minion.iqm", 0.26f, {0.4f, 1.0f, 0.2f}, {1.0f, 1.6f, 0.8f}},
        {"models/ogre.iqm", 0.4f, {0.8f, 1.95f, 0.4f}, {2.0f, 2.6f, 1.5f}},
        {"models/chook2.iqm", 0.34f, {0.25f, 0.4f, 0.3f}, {0.7f, 0.9f, 0.9f}},
        {"models/chook.iqm", 0.4f, {0.25f, 0.4f, 0.3f}, {0.7f, 1.0f, 1.0f}},
        {"models/blob.iqm", 0.6f, {0.5f, 0.5f, 0.5f}, {1.2f, 1.2f, 1.2f}},
        {"models/bird.iqm", 1.0f, {1.0f, 0.3f, 0.5f}, {2.0f, 1.0f, 1.8f}},
        {"models/bed.iqm", 1.0f, {1.4f, 0.7f, 1.9f}, {1.7f, 1.5f, 2.3f}},
        {"models/bench.iqm", 1.0f, {1.6f, 0.5f, 0.4f}, {2.1f, 1.0f, 1.0f}},
        {"models/plank.iqm", 1.0f, {1.9f, 0.1f, 1.9f}, {2.3f, 0.8f, 2.3f}},
        {"models/hut.iqm", 1.0f, {3.5f, 3.0f, 3.0f}, {6.0f, 5.0f, 5.0f}},
        {"models/hutstore.iqm", 1.0f, {3.5f, 3.0f, 3.0f}, {6.0f, 5.0f, 6.0f}},
        {"models/roof.iqm", 1.0f, {1.9f, 0.1f, 1.9f}, {2.3f, 0.6f, 2.3f}},
        {"models/shelf.iqm", 1.0f, {1.8f, 1.8f, 0.4f}, {2.3f, 2.6f, 1.2f}},
        {"models/table.iqm", 0.7f, {0.8f, 0.8f, 1.0f}, {1.1f, 1.2f, 1.4f}},
        {"models/cupboard.iqm", 1.0f, {1.7f, 1.9f, 1.0f}, {2.1f, 2.6f, 1.4f}},
        {"models/sign.iqm", 1.0f, {1.0f, 1.2f, 0.1f}, {1.6f, 1.8f, 0.5f}},
        {"models/scroll.iqm", 0.7f, {0.6f, 0.0f, 0.5f}, {1.3f, 0.3f, 1.2f}},
        {"models/rockblock.iqm", 1.0f, {1.8f, 1.2f, 1.8f}, {2.0f, 1.6f, 2.0f}},
        {"models/door.iqm", 1.0f, {1.9f, 2.0f, 0.2f}, {2.05f, 2.6f, 0.6f}},
        {"models/gate.iqm", 1.0f, {1.9f, 2.0f, 0.2f}, {2.05f, 2.8f, 0.6f}},
        {"models/gatebk.iqm", 1.0f, {1.9f, 2.0f, 0.2f}, {2.05f, 2.8f, 0.6f}},
        {"models/lockdoor.iqm", 1.0f, {1.9f, 2.0f, 0.2f}, {2.05f, 2.6f, 0.6f}},
        {"models/switch.iqm", 1.0f, {1.0f, 0.4f, 1.0f}, {1.6f, 1.0f, 1.6f}},
        {"models/obelisk.iqm", 1.0f, {0.8f, 2.3f, 0.8f}, {1.4f, 3.2f, 1.4f}},
        {"models/fireplace.iqm", 0.5f, {1.0f, 0.1f, 1.0f}, {1.8f, 0.8f, 1.8f}},
        {"models/fireflame.iqm", 0.5f, {0.4f, 0.8f, 0.4f}, {1.2f, 1.6f, 1.2f}},
        {"models/lavaball.iqm", 1.0f, {1.1f, 1.1f, 1.1f}, {1.8f, 1.8f, 1.8f}},
        {"models/crate.iqm", 1.1f, {1.4f, 1.0f, 1.4f}, {1.6f, 1.2f, 1.6f}},
        {"models/boulder.iqm", 1.0f, {1.3f, 1.3f, 1.3f}, {1.9f, 1.9f, 1.9f}},
        {"models/tree4.iqm", 0.9f, {2.5f, 3.8f, 2.5f}, {5.0f, 5.2f, 5.0f}},
        {"models/tree2.iqm", 0.9f, {2.5f, 3.8f, 2.5f}, {5.0f, 5.2f, 5.0f}},
        {"models/tree-forest1.iqm", 0.9f, {1.8f, 3.5f, 1.8f}, {5.0f, 6.0f, 5.0f}},
        {"models/tree-forest2.iqm", 0.9f, {1.8f, 3.5f, 1.8f}, {5.0f, 6.0f, 5.0f}},
        {"models/tree-snow1.iqm", 0.9f, {1.8f, 3.5f, 1.8f}, {5.0f, 6.0f, 5.0f}},
        {"models/tree-snow2.iqm", 0.9f, {1.8f, 3.5f, 1.8f}, {5.0f, 6.0f, 5.0f}},
        {"models/tree-volcano1.iqm", 0.9f, {1.8f, 3.5f, 1.8f}, {5.0f, 6.0f, 5.0f}},
        {"models/tree-volcano2.iqm", 0.9f, {1.8f, 3.5f, 1.8f}, {5.0f, 6.0f, 5.0f}},
        {"models/tree-blight1.iqm", 0.9f, {1.8f, 3.5f, 1.8f}, {5.0f, 6.0f, 5.0f}},
        {"models/tree-blight2.iqm", 0.9f, {1.8f, 3.5f, 1.8f}, {5.0f, 6.0f, 5.0f}},
        {"models/stump.iqm", 1.2f, {0.8f, 0.4f, 0.8f}, {1.8f, 1.0f, 1.8f}},
        {"models/grass.iqm", 1.0f, {0.8f, 0.6f, 0.8f}, {1.8f, 1.6f, 1.8f}},
        {"models/shadow.iqm", 1.0f, {1.0f, 0.0f, 1.0f}, {1.0f, 0.0f, 1.0f}},
        {"models/shadow-sq.iqm", 1.0f, {1.0f, 0.0f, 1.0f}, {1.0f, 0.0f, 1.0f}},
        {"models/key.iqm", 1.0f, {0.2f, 0.6f, 0.03f}, {0.6f, 1.0f, 0.3f}},
        {"models/swordsword.iqm", 0.3f, {0.1f, 1.0f, 0.03f}, {0.5f, 1.4f, 0.3f}},
        {"models/swordaxe.iqm", 0.3f, {0.2f, 1.0f, 0.03f}, {0.7f, 1.4f, 0.3f}},
        {"models/swordfire.iqm", 0.3f, {0.1f, 1.0f, 0.03f}, {0.5f, 1.4f, 0.3f}},
        {"models/swordelectric.iqm", 0.3f, {0.1f, 1.0f, 0.03f}, {0.5f, 1.4f, 0.3f}},
        {"models/dress.iqm", 1.0f, {0.8f, 0.9f, 0.8f}, {1.5f, 1.6f, 1.5f}},
        {"models/dragoncoin.iqm", 0.7f, {0.6f, 0.6f, 0.05f}, {1.0f, 1.0f, 0.3f}},
        {"models/cooler.iqm", 0.4f, {0.7f, 0.5f, 0.4f}, {1.1f, 0.9f, 0.8f}},
        {"models/letter.iqm", 0.5f, {0.5f, 0.4f, 0.02f}, {1.0f, 0.8f, 0.3f}},
        {"models/tri.iqm", 0.5f, {0.5f, 0.4f, 0.02f}, {1.0f, 0.9f, 0.3f}},
        {"models/puzzle.iqm", 0.5f, {0.5f, 0.5f, 0.02f}, {1.0f, 1.0f, 0.3f}},
        {"models/fireball.iqm", 0.7f, {0.4f, 0.4f, 0.5f}, {1.0f, 1.0f, 1.6f}},
        {"models/electric.iqm", 0.7f, {0.2f, 0.1f, 1.0f}, {1.0f, 1.0f, any}},
        {"models/splashwave.iqm", 1.0f, {1.0f, 0.3f, 1.0f}, {1.4f, 0.7f, 1.4f}},
        {"models/chicken.iqm", 0.5f, {0.2f, 0.2f, 0.4f}, {0.6f, 0.6f, 0.9f}},
        {"models/heart.iqm", 0.5f, {0.5f, 0.5f, 0.1f}, {1.0f, 1.0f, 0.4f}},
        // Decorations keep to about their two-unit cell; the banner stands as tall as a door.
        {"models/pebbles.iqm", 1.0f, {0.6f, 0.1f, 0.6f}, {2.1f, 0.5f, 2.1f}},
        {"models/flowers.iqm", 1.0f, {0.8f, 0.5f, 0.8f}, {2.1f, 1.0f, 2.1f}},
        {"models/flowers2.iqm", 1.0f, {0.8f, 0.5f, 0.8f}, {2.1f, 1.0f, 2.1f}},
        {"models/mossrock.iqm", 1.0f, {0.8f, 0.6f, 0.6f}, {2.1f, 1.2f, 2.1f}},
        {"models/mushrooms.iqm", 1.0f, {0.6f, 0.4f, 0.6f}, {2.1f, 0.9f, 2.1f}},
        {"models/fern.iqm", 1.0f, {0.8f, 0.4f, 0.8f}, {2.1f, 0.9f, 2.1f}},
        {"models/log.iqm", 1.0f, {1.4f, 0.4f, 0.4f}, {2.0f, 1.0f, 1.0f}},
        {"models/snowstone.iqm", 1.0f, {0.8f, 0.7f, 0.8f}, {2.1f, 1.3f, 2.1f}},
        {"models/iceshards.iqm", 1.0f, {0.6f, 0.9f, 0.6f}, {2.1f, 1.6f, 2.1f}},
        {"models/cinders.iqm", 1.0f, {0.6f, 0.2f, 0.6f}, {2.1f, 0.7f, 2.1f}},
        {"models/vent.iqm", 1.0f, {1.0f, 1.4f, 1.0f}, {2.0f, 2.2f, 2.0f}},
        {"models/deadshrub.iqm", 1.0f, {0.8f, 1.0f, 0.8f}, {2.1f, 1.6f, 2.1f}},
        {"models/bones.iqm", 1.0f, {0.8f, 0.2f, 0.8f}, {2.1f, 0.6f, 2.1f}},
        {"models/banner.iqm", 1.0f, {0.9f, 2.4f, 0.3f}, {1.4f, 2.9f, 0.8f}},
        {"models/rubble.iqm", 1.0f, {0.6f, 0.2f, 0.6f}, {2.1f, 0.6f, 2.1f}},
        {"models/candles.iqm", 1.0f, {0.5f, 0.8f, 0.5f}, {1.6f, 1.5f, 1.6f}},
    };
    for (const SizeCase& c : cases) {
        LoadedModel m = load(c.model);
        ASSERT_TRUE(m.ok) << c.model;
        // With no triangles there would be nothing worth measuring, so the test stops here and
        // names the model.
        ASSERT_GT(m.data.triangleCount(), 0u) << c.model;
        // The box starts inside out, so that the first point replaces both corners whatever its
        // coordinates are.
        glm::vec3 lo(1e9f), hi(-1e9f);
        for (const glm::vec3& p : m.data.enginePositions(c.scale)) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        // Subtracting the corners drops the position, so a model that is off its origin still
        // passes; the door test below looks at position as well.
        glm::vec3 size = hi - lo;
        for (int axis = 0; axis < 3; ++axis) {
            // The small margin matters where both bounds are equal, as for the shadows, which must
            // be exactly 1 by 0 by 1 and could otherwise fail on rounding.
            EXPECT_GE(size[axis], c.min[axis] - 1e-3f) << c.model << " axis " << axis;
            EXPECT_LE(size[axis], c.max[axis] + 1e-3f) << c.model << " axis " << axis;
        }
    }
}

// A door centred on its origin would span -1 to 1 and pass the size test with the same width of 2,
// yet it would turn about its middle. Hence both ends are checked here: one edge near x = 0, the
// other near x = 2.
TEST(ForgeContent, DoorsTurnAboutTheEdgeAtTheirOrigin) {
    for (const char* name : {"models/door.iqm", "models/gate.iqm", "models/gatebk.iqm", "models/lockdoor.iqm"}) {
        LoadedModel m = load(name);
        ASSERT_TRUE(m.ok) << name;
        float lo = 1e9f, hi = -1e9f;
        // Only x is tracked, as that is the axis the door's width runs along.
        for (const glm::vec3& p : m.data.enginePositions(1.0f)) {
            lo = std::min(lo, p.x);
            hi = std::max(hi, p.x);
        }
        EXPECT_NEAR(lo, 0.0f, 0.05f) << name;
        EXPECT_NEAR(hi, 2.0f, 0.05f) << name;
    }
}

// Each texture must decode, be square and be at most 256 pixels wide, which together limit the
// height to 256 as well.
TEST(ForgeContent, WorldTexturesAreSmallPixelArtPngs) {
    const char* const textures[] = {
        "bed", "blackrock", "clipping", "cloud", "crate", "electric", "electroblast", "evaporate", "explosion",
        "fire", "ice_dk", "lava", "love", "rock-blue", "rock-red", "rock", "scroll-news", "scroll", "shelf",
        "smask-circ", "smask-rect", "smoke", "switch_on_blue", "switch_off_blue", "switch_on_red",
        "switch_off_red", "tree", "wave", "wavelava", "white", "woodboard", "woodchip", "wooddarkb", "puzzle", "decor"};
    for (const char* name : textures) {
        std::string path = std::string(ORVATH_BIN_DIR) + "/mats/" + name + ".png";
        SDL_Surface* image = IMG_Load(path.c_str());
        // Must stop the test on null, since the next lines read the surface's fields.
        ASSERT_NE(image, nullptr) << path;
        EXPECT_LE(image->w, 256) << path;
        EXPECT_EQ(image->w, image->h) << path;
        // The surface belongs to the caller, so it is freed on each pass; the checks above it use
        // EXPECT, which lets a failure still reach this line.
        SDL_FreeSurface(image);
    }
}

// Follows the references from map to file: each map is loaded, its objects of class 63 are picked
// out, and the model and texture names in their commands are looked up in the output folder.
TEST(ForgeContent, EveryModelPropOfTheShippedMapsIsForged) {
    namespace fs = std::filesystem;
    const fs::path bin(ORVATH_BIN_DIR);
    int props = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(bin / "maps")) {
        if (entry.path().extension() != ".tmx") continue;
        // Declared inside the loop, so every map starts with empty data and no objects carry over
        // from the map before.
        MapData data;
        TMXLoader loader;
        ASSERT_TRUE(loader.load(entry.path().c_str(), data, 0)) << entry.path();
        for (const MapObject& o : data.objects) {
            if (o.classNumber() != 63) continue;
            ++props;
            uint8_t count = 0;
            // The count comes back through the second argument and bounds the loop below.
            const MapCommand* commands = data.commandsOf(o, count);
            int named = 0;
            for (uint8_t i = 0; i < count; ++i) {
                // An object may carry other commands too; they hold no file name to check and
                // don't add to the count.
                if (commands[i].code != MapCommand::kModel && commands[i].code != MapCommand::kTexture) continue;
                // The command's value is an index into the map's messages, where the file name is
                // kept, so it must be in range before the next line uses it.
                ASSERT_LT(commands[i].value, data.messages.size()) << entry.path();
                const char* file = data.messages[commands[i].value].str();
                // The name is taken relative to the output folder, and a folder of that name would
                // not do.
                EXPECT_TRUE(fs::is_regular_file(bin / file)) << entry.path() << " names " << file;
                ++named;
            }
            // Without this count, an object with no model or texture command would pass, as the
            // loop above would have checked nothing.
            EXPECT_EQ(named, 2) << entry.path() << " object " << unsigned(o.id) << " names a model and a texture";
        }
    }
    // Guards against an empty pass: if no map held such an object, every check above would be
    // skipped and the test would succeed without testing anything.
    EXPECT_GT(props, 0) << "the maps are decorated";
}
