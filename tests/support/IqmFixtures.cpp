/*
 * Builds small skinned models in code and turns them into IQM files for tests. Each builder fills
 * an IqmModel with joints, frames and clips, mostly with a mesh as well; encode makes the bytes,
 * and writeFile or writeModel puts them in the test's temporary folder. Joint transforms are
 * relative to the parent, and a parent stands earlier in the list than its children. A test can
 * encode a model, change words with setWord and write the damaged bytes with writeFile.
 */
#include "support/IqmFixtures.h"
#include "Humanoid.h"
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>

namespace fixtures {
namespace {

// Only the translation is set; rotation and scale keep the defaults of IqmTransform. A parent of
// -1 marks a root.
iqm::IqmJoint joint(const char* name, int parent, glm::vec3 translate) {
    iqm::IqmJoint j;
    j.name = name;
    j.parent = parent;
    j.bind.translate = translate;
    return j;
}

std::vector<iqm::IqmJoint> twoJoints() { return {joint("Root", -1, {0, 0, 0}), joint("Arm", 0, {0, 0, 2})}; }

// Bind pose in frame 0, Arm turned by `turn` in frame 1.
std::vector<std::vector<iqm::IqmTransform>> swingFrames(const glm::quat& turn) {
    std::vector<iqm::IqmJoint> joints = twoJoints();
    std::vector<iqm::IqmTransform> bind{joints[0].bind, joints[1].bind};
    std::vector<iqm::IqmTransform> turned = bind;
    turned[1].rotate = turn;
    return {bind, turned};
}

}  // namespace

iqm::IqmModel twoJointModel() {
    iqm::IqmModel model;
    model.addPositions({{1, 0, 0}, {0, 0, 3}, {1, 0, 3}, {0, 1, 0}});
    model.addTexCoords({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    model.addNormals({{1, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}});
    model.addBlend({{0, 0, 0, 0}, {1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 0}},
                   {{255, 0, 0, 0}, {255, 0, 0, 0}, {128, 127, 0, 0}, {255, 0, 0, 0}});
    model.triangles = {{0, 1, 2}, {0, 2, 3}};
    // The numbers are first vertex, vertex count, first triangle and triangle count.
    model.meshes.push_back({"Body", "mats/test.png", 0, 4, 0, 2});
    model.joints = twoJoints();
    // The quaternion takes w first. A turn of 90° has a half angle of 45°, whose cosine and sine
    // are both 0.7071, so w and x are equal here.
    model.frames = swingFrames(glm::quat(kHalfSqrt2, kHalfSqrt2, 0, 0));
    // A clip holds its first frame and a frame count, not a last frame: 0 and 2 cover frames 0 and
    // 1.
    model.animations.push_back({"Swing", 0, 2, 30.0f, false});
    return model;
}

iqm::IqmModel twoJointAnimations() {
    iqm::IqmModel model;
    model.joints = twoJoints();
    model.frames = swingFrames(glm::quat(kHalfSqrt2, 0, kHalfSqrt2, 0));
    model.animations.push_back({"Wave", 0, 2, 30.0f, true});
    return model;
}

iqm::IqmModel frameCounterModel() {
    iqm::IqmModel model;
    model.addPositions({{0, 0, 0}, {0, 1, 0}, {0, 0, 1}});
    model.addBlend({{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}, {{255, 0, 0, 0}, {255, 0, 0, 0}, {255, 0, 0, 0}});
    model.triangles = {{0, 1, 2}};
    model.meshes.push_back({"Marker", "", 0, 3, 0, 1});
    model.joints = {joint("Mover", -1, {0, 0, 0})};
    for (int f = 0; f < 30; ++f) {
        iqm::IqmTransform t;
        t.translate = {float(f), 0, 0};
        model.frames.push_back({t});
    }
    // Frames 10 to 19 belong to neither clip, so a vertex posed at x = 10 to 19 shows that
    // playback has left its range.
    model.animations.push_back({"Hold", 0, 10, 30.0f, false});
    model.animations.push_back({"Cycle", 20, 10, 30.0f, true});
    return model;
}

iqm::IqmModel skinnedStrip(int vertices, int joints, int frames) {
    iqm::IqmModel model;
    // Two vertices make a row, so an odd last vertex is dropped. At least two rows are needed, or
    // the division by rows - 1 below is by zero.
    int rows = vertices / 2;
    std::vector<glm::vec3> positions, normals;
    std::vector<glm::u8vec4> indexes, weights;
    for (int r = 0; r < rows; ++r) {
        // Height along the chain, from 0 at the first row to joints at the last. With 8 vertices
        // and 2 joints the rows lie at 0, 0.67, 1.33 and 2.
        float along = float(r) / float(rows - 1) * float(joints);
        // The last row reaches along = joints, one past the last index, so both indexes are
        // clamped; there the two influences name the same joint.
        int j = std::min(int(along), joints - 1);
        int next = std::min(j + 1, joints - 1);
        // The weight falls from 255 at joint j to 128 one unit further on, and the second
        // influence takes the rest, so each pair adds up to 255. At 0.67 the pair is 171 and 84.
        uint8_t w = uint8_t(255 - int((along - float(j)) * 127.0f));
        for (int side = 0; side < 2; ++side) {
            positions.push_back({float(side), 0, along});
            normals.push_back({0, -1, 0});
            indexes.push_back(glm::u8vec4(j, next, 0, 0));
            weights.push_back(glm::u8vec4(w, 255 - w, 0, 0));
        }
    }
    model.addPositions(positions);
    model.addNormals(normals);
    model.addBlend(indexes, weights);
    for (int r = 0; r + 1 < rows; ++r) {
        // Row r holds vertices 2r and 2r + 1. For r = 1 the quad splits into (2, 3, 5) and (2, 5,
        // 4).
        uint32_t a = uint32_t(2 * r);
        model.triangles.push_back({a, a + 1, a + 3});
        model.triangles.push_back({a, a + 3, a + 2});
    }
    model.meshes.push_back({"Strip", "", 0, model.vertexCount, 0, uint32_t(model.triangles.size())});
    // One unit between joints puts joint j at height j, the scale that along uses for the
    // vertices.
    for (int j = 0; j < joints; ++j) model.joints.push_back(joint("Bone", j - 1, {0, 0, j == 0 ? 0.0f : 1.0f}));
    for (int f = 0; f < frames; ++f) {
        std::vector<iqm::IqmTransform> pose;
        for (const auto& j : model.joints) {
            iqm::IqmTransform t = j.bind;
            // Every joint turns by the same angle relative to its parent, so the bend adds up
            // along the chain. Frame 0 has angle 0 and equals the bind pose.
            t.rotate = glm::angleAxis(0.3f * std::sin(float(f) * 0.4f), glm::vec3(1, 0, 0));
            pose.push_back(t);
        }
        model.frames.push_back(pose);
    }
    model.animations.push_back({"Bend", 0, uint32_t(frames), 30.0f, true});
    // The count is what remains after the first half, which also holds for odd numbers: 5 frames
    // give start 2 and count 3.
    model.animations.push_back({"Sway", uint32_t(frames / 2), uint32_t(frames - frames / 2), 30.0f, true});
    return model;
}

iqm::IqmModel mixedWeightModel() {
    iqm::IqmModel model;
    constexpr int kJoints = 4, kFrames = 8;
    std::vector<glm::vec3> positions, normals;
    std::vector<glm::u8vec4> indexes, weights;
    // The second spread adds up to 200 and the last to 100; the other four add up to 255.
    const glm::u8vec4 spreads[] = {{255, 0, 0, 0},    {200, 0, 0, 0},  {128, 127, 0, 0},
                                   {100, 90, 65, 0},  {70, 60, 50, 75}, {40, 30, 20, 10}};
    for (int v = 0; v < 24; ++v) {
        float height = float(v) * 0.25f;
        positions.push_back({std::cos(float(v)), std::sin(float(v)), height});
        // Vertex 5 gets a zero normal, which has no direction and cannot be normalised.
        normals.push_back(v == 5 ? glm::vec3(0.0f) : glm::normalize(glm::vec3(std::cos(float(v)), 0.5f, 0.2f)));
        glm::u8vec4 spread = spreads[v % 6];
        glm::u8vec4 index;
        // The four influences are consecutive joints, wrapping at the end: vertex 5 names joints
        // 1, 2, 3 and 0. A joint with weight 0 is still named.
        for (int k = 0; k < 4; ++k) index[k] = uint8_t((v + k) % kJoints);
        indexes.push_back(index);
        weights.push_back(spread);
    }
    model.addPositions(positions);
    model.addNormals(normals);
    model.addBlend(indexes, weights);
    for (uint32_t v = 0; v + 2 < 24; v += 3) model.triangles.push_back({v, v + 1, v + 2});
    model.meshes.push_back({"Mixed", "", 0, 24, 0, uint32_t(model.triangles.size())});
    for (int j = 0; j < kJoints; ++j) {
        std::string name = "Link" + std::to_string(j);
        // Each link stands 1.5 above its parent, so the heights are 0, 1.5, 3 and 4.5.
        model.joints.push_back(joint(name.c_str(), j - 1, {0.1f * float(j), 0, j ? 1.5f : 0}));
    }
    for (int f = 0; f < kFrames; ++f) {
        std::vector<iqm::IqmTransform> pose;
        for (int j = 0; j < kJoints; ++j) {
            iqm::IqmTransform t = model.joints[size_t(j)].bind;
            // The joint number shifts the phase, so the joints do not swing in step.
            float phase = float(f) * 0.7f + float(j);
            t.translate += glm::vec3(0.2f * std::sin(phase), 0.1f * float(f % 3), 0.05f * float(j));
            t.rotate = glm::angleAxis(0.4f * std::sin(phase), glm::normalize(glm::vec3(1, float(j), 0.5f)));
            // The x scale depends on the frame and the z scale on the joint, so the stretch is
            // uneven: frame 3 gives link 2 the scale (1.3, 1, 0.9).
            t.scale = glm::vec3(1.0f + 0.1f * float(f % 4), 1.0f, 0.8f + 0.05f * float(j));
            pose.push_back(t);
        }
        model.frames.push_back(pose);
    }
    model.animations.push_back({"Twist", 0, 6, 30.0f, true});
    // Covers frames 3 to 7, sharing 3 to 5 with Twist and ending on the last frame.
    model.animations.push_back({"Reach", 3, 5, 30.0f, false});
    return model;
}

std::string writeForgedHumanoid(const std::string& name) {
    std::string path = testing::TempDir() + name;
    std::string error;
    // EXPECT is used because ASSERT needs a function that returns void. The path comes back even
    // when saving failed.
    EXPECT_TRUE(humanoidModel("models/" + name, "mats/test.png", HumanStyle{}, true).save(path, &error)) << error;
    return path;
}

std::vector<uint8_t> encode(const iqm::IqmModel& model) {
    std::vector<uint8_t> file;
    std::string error;
    EXPECT_TRUE(iqm::encode(model, file, &error)) << error;
    return file;
}

std::string writeFile(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::string path = testing::TempDir() + name;
    FILE* out = std::fopen(path.c_str(), "wb");
    EXPECT_NE(out, nullptr) << path;
    if (!out) return path;
    // An empty fixture writes nothing: fwrite may not be handed its null data.
    if (!bytes.empty()) {
        // A short write is recorded as a test failure, and the file is still closed.
        EXPECT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), out), bytes.size());
    }
    std::fclose(out);
    return path;
}

std::string writeModel(const std::string& name, const iqm::IqmModel& model) {
    return writeFile(name, encode(model));
}

// Copying the bytes allows offsets that are not a multiple of four. The value is in the host's
// byte order, which agrees with IQM's little-endian words on a little-endian machine. Four bytes
// must exist from at onwards.
uint32_t word(const std::vector<uint8_t>& file, size_t at) {
    uint32_t v = 0;
    std::memcpy(&v, file.data() + at, 4);
    return v;
}

// Overwrites four bytes in place and never grows the file, so at + 4 must not pass its end.
void setWord(std::vector<uint8_t>& file, size_t at, uint32_t value) { std::memcpy(file.data() + at, &value, 4); }

}  // namespace fixtures
