/*
 * Checks the IQM encoder from three sides: the raw bytes of an encoded two-joint model, a round
 * trip through IqmData, and a table of damaged models that have to be refused. The first two cases
 * get their bytes from fixtures::encode, parse the header with headerOf and follow the offsets it
 * gives. The refusal cases call iqm::encode directly, because they need its result, its error text
 * and its output buffer. The cases share no state; each builds its own model.
 */
#include "render/IqmData.h"
#include "support/IqmFixtures.h"
#include <cstddef>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>

namespace {

using fixtures::word;

// Hands over a bare pointer, so the reader cannot learn the buffer's length: the file must hold a
// whole header before this is called.
IqmHeader headerOf(const std::vector<uint8_t>& file) { return IqmData::readHeader(file.data()); }

// Checks the published layout independently of the engine's reader.
TEST(IqmWriter, FollowsTheFileLayout) {
    std::vector<uint8_t> file = fixtures::encode(fixtures::twoJointModel());
    ASSERT_GE(file.size(), kIqmHeaderSize);
    IqmHeader h = headerOf(file);
    // The name has 15 letters, so comparing 16 bytes also covers the terminating zero.
    EXPECT_EQ(std::memcmp(h.magic, "INTERQUAKEMODEL", 16), 0);
    EXPECT_EQ(h.version, 2u);
    EXPECT_EQ(h.filesize, file.size());
    EXPECT_EQ(h.numMeshes, 1u);
    EXPECT_EQ(h.numVertexArrays, 5u);
    EXPECT_EQ(h.numVertexes, 4u);
    EXPECT_EQ(h.numTriangles, 2u);
    EXPECT_EQ(h.numJoints, 2u);
    EXPECT_EQ(h.numPoses, 2u);
    EXPECT_EQ(h.numFrames, 2u);
    EXPECT_EQ(h.numAnims, 1u);
    for (uint32_t ofs : {h.ofsText, h.ofsMeshes, h.ofsVertexArrays, h.ofsTriangles, h.ofsJoints, h.ofsPoses,
                         h.ofsAnims, h.ofsFrames})
        EXPECT_EQ(ofs % 4, 0u);

    // The text block starts with the empty string and ends with a terminator.
    ASSERT_LE(h.ofsText + h.numText, file.size());
    EXPECT_EQ(file[h.ofsText], 0);
    EXPECT_EQ(file[h.ofsText + h.numText - 1], 0);
    const char* text = reinterpret_cast<const char*>(file.data() + h.ofsText);
    EXPECT_STREQ(text + word(file, h.ofsMeshes), "Body");
    EXPECT_STREQ(text + word(file, h.ofsMeshes + 4), "mats/test.png");
    // Joint records take 48 bytes, so + 48 lands on the second joint: its first word is the name's
    // offset in the text block, the next its parent, here joint 0.
    EXPECT_STREQ(text + word(file, h.ofsJoints + 48), "Arm");
    EXPECT_EQ(int32_t(word(file, h.ofsJoints + 48 + 4)), 0);
    EXPECT_STREQ(text + word(file, h.ofsAnims), "Swing");

    // Vertex arrays in ascending type order, each inside the file.
    uint32_t lastType = 0;
    for (uint32_t i = 0; i < h.numVertexArrays; ++i) {
        size_t at = h.ofsVertexArrays + 20 * i;
        EXPECT_GE(word(file, at), lastType);
        lastType = word(file, at);
        // Component size by format: 4 bytes for format 7, otherwise 1. A three-component array of
        // format 7 for the four vertices must have 4 * 3 * 4 = 48 bytes after its offset.
        uint32_t bytes = word(file, at + 8) == 7 ? 4 : 1;
        EXPECT_LE(word(file, at + 16) + h.numVertexes * word(file, at + 12) * bytes, file.size());
    }

    // One u16 per set mask bit per frame.
    uint32_t channels = 0;
    // A pose record takes 88 bytes and has its mask in the second word. A mask of 0x7 adds three
    // channels, a mask of 0 none.
    for (uint32_t p = 0; p < h.numPoses; ++p) channels += __builtin_popcount(word(file, h.ofsPoses + 88 * p + 4));
    EXPECT_EQ(channels, h.numFrameChannels);
    // Without this the equality above would also hold for a file with no animated channel at all.
    EXPECT_GT(channels, 0u);
    EXPECT_LE(h.ofsFrames + h.numFrames * h.numFrameChannels * 2, file.size());
}

TEST(IqmWriter, RoundTripsThroughTheEngineReader) {
    std::vector<uint8_t> file = fixtures::encode(fixtures::frameCounterModel());
    IqmHeader h = headerOf(file);
    IqmData data;
    std::vector<JointPose> joints;
    std::vector<AnimationInfo> animations;
    ASSERT_TRUE(data.readGeometry(file, h, 1.0f, joints));
    ASSERT_TRUE(data.readAnimations(file, h, animations));

    EXPECT_EQ(data.vertexCount(), 3u);
    EXPECT_EQ(data.indices(), (std::vector<uint32_t>{0, 1, 2}));
    ASSERT_EQ(joints.size(), 1u);
    EXPECT_STREQ(joints[0].name, "Mover");
    EXPECT_EQ(data.frameCount(), 30);
    ASSERT_EQ(animations.size(), 2u);
    EXPECT_STREQ(animations[1].name, "Cycle");
    // Frames 20 to 29, so this animation ends exactly at the last of the 30 frames.
    EXPECT_EQ(animations[1].firstFrame, 20);
    EXPECT_EQ(animations[1].frameCount, 10);
    EXPECT_EQ(animations[1].loop, 0);

    // Each quantised frame comes back within a step of its channel.
    for (int f = 0; f < 30; ++f) {
        // Sampling at f / 30 must put the first vertex at x = f: frame 15 is asked for as 0.5 and
        // gives 15.
        data.pose(f / 30.0f, nullptr, nullptr, 0.0f, 1.0f, joints);
        EXPECT_NEAR(data.skinnedPositions()[0].x, float(f), 1e-3f) << "frame " << f;
    }
}

TEST(IqmWriter, RefusesModelsThatWouldNotMakeAValidFile) {
    // Each entry breaks one thing in a model that has four vertices, two triangles, two joints and
    // two frames. The bad numbers lie just past the limit, such as vertex index 4 or a third
    // triangle.
    const std::vector<std::pair<const char*, std::function<void(iqm::IqmModel&)>>> cases = {
        {"short vertex array", [](iqm::IqmModel& m) { m.vertexArrays[1].data.pop_back(); }},
        {"unknown format", [](iqm::IqmModel& m) { m.vertexArrays[1].format = 9; }},
        {"two arrays of one type", [](iqm::IqmModel& m) { m.vertexArrays.push_back(m.vertexArrays[0]); }},
        {"triangle past the vertices", [](iqm::IqmModel& m) { m.triangles[1].z = 4; }},
        {"mesh past the triangles", [](iqm::IqmModel& m) { m.meshes[0].numTriangles = 3; }},
        {"parent after the joint", [](iqm::IqmModel& m) { m.joints[0].parent = 1; }},
        {"frame without every joint", [](iqm::IqmModel& m) { m.frames[1].pop_back(); }},
        {"animation past the frames", [](iqm::IqmModel& m) { m.animations[0].numFrames = 3; }},
    };
    for (const auto& [name, damage] : cases) {
        // A fresh model for each case, so that one damage cannot hide behind another.
        iqm::IqmModel model = fixtures::twoJointModel();
        damage(model);
        std::vector<uint8_t> file;
        std::string error;
        EXPECT_FALSE(iqm::encode(model, file, &error)) << name;
        EXPECT_FALSE(error.empty()) << name;
        EXPECT_TRUE(file.empty()) << name;
    }
}

}  // namespace
