/*
 * Tests the IQM reader in two halves: which files it refuses, and how it poses a mesh from those
 * it accepts. The first half encodes a good model, damages one thing, writes it to a temporary
 * file and compares both the result and the exact text logged on stdout. The second half loads a
 * model through the IqmPose fixture, calls animate for a chosen time and reads the mesh or the
 * joints back. Files use z as up, while the engine uses y, so expected values are given after the
 * turn (x, y, z) to (x, z, -y).
 */
#include "core/Log.h"
#include "render/IqmReader.h"
#include "render/Mesh.h"
#include "support/IqmFixtures.h"
#include <algorithm>
#include <cstddef>
#include <functional>
#include <gtest/gtest.h>

namespace {

using fixtures::setWord;
using fixtures::word;

// The largest size accepted: a file of exactly this many bytes loads, and one byte more is
// refused.
constexpr size_t kSixteenMiB = 16777216;

// Builds an expected log line. A number of 0 or more is printed before the path, so the pattern
// must then hold %d and %s in that order; with the default of -1 it must hold %s alone.
std::string format(const char* pattern, const std::string& path, int number = -1) {
    char text[1024];
    if (number >= 0)
        snprintf(text, sizeof text, pattern, number, path.c_str());
    else
        snprintf(text, sizeof text, pattern, path.c_str());
    return text;
}

// Loads `path` into a fresh reader; returns what the reader logged.
std::string loadLogging(const std::string& path, bool& loaded) {
    setMessageBoxesEnabled(false);
    IqmReader reader;
    // The capture has to surround the load, since the reader reports its errors on stdout.
    testing::internal::CaptureStdout();
    loaded = reader.load(path.c_str());
    return testing::internal::GetCapturedStdout();
}

std::vector<uint8_t> withTexCoordsAsHalves() {
    iqm::IqmModel model = fixtures::twoJointModel();
    for (auto& array : model.vertexArrays)
        if (array.type == iqm::kTexCoord) {
            array.format = iqm::kHalf;
            // A half takes 2 bytes where a float takes 4, so the data shrinks with the format. The
            // array stays consistent, and the format alone is the reason to refuse it.
            array.data.resize(array.data.size() / 2);
        }
    return fixtures::encode(model);
}

std::vector<uint8_t> paddedTo(size_t size) {
    std::vector<uint8_t> file = fixtures::encode(fixtures::frameCounterModel());
    file.resize(size, 0);
    // The size word follows the padding, so the header agrees with the file and just the size
    // limit decides.
    setWord(file, offsetof(IqmHeader, filesize), uint32_t(size));
    return file;
}

// Overwrites one 32-bit word of a good file at byte offset `at` and leaves everything else as it
// was.
std::vector<uint8_t> withWord(size_t at, uint32_t value) {
    std::vector<uint8_t> file = fixtures::encode(fixtures::twoJointModel());
    setWord(file, at, value);
    return file;
}

struct LoadCase {
    const char* name;
    // A function and not the bytes, so that each file, two of them around 16 MiB, is built only
    // when its case runs.
    std::function<std::vector<uint8_t>()> file;
    const char* message;  // "" when the file loads
    int number = -1;      // printed before the path
};

TEST(IqmReader, LoadsOrRefusesWithTheStageMessage) {
    // The messages tell which stage gave up: header, magic, version, size, reading the data, mesh
    // or animation. The pose case shows the last two apart: one pose for two joints leaves the
    // mesh valid and fails at the animation. Some patterns end in a newline and others don't, and
    // the comparison is exact.
    const std::vector<LoadCase> cases = {
        {"valid", [] { return fixtures::encode(fixtures::twoJointModel()); }, ""},
        {"short header", [] { return std::vector<uint8_t>(100, 0); }, "Could not read IQM header for %s\n"},
        {"wrong magic",
         [] {
             auto f = fixtures::encode(fixtures::twoJointModel());
             f[0] = 'X';
             return f;
         },
         "Invalid IQM header string %s\n"},
        {"version 1", [] { return withWord(offsetof(IqmHeader, version), 1); }, "IQM version %d not supported for %s\n",
         1},
        {"exactly 16 MiB", [] { return paddedTo(kSixteenMiB); }, ""},
        {"one byte over 16 MiB", [] { return paddedTo(kSixteenMiB + 1); }, "IQM file is too big (>16MB) for %s\n"},
        {"size word beyond the file", [] { return withWord(offsetof(IqmHeader, filesize), 4096); },
         "Could not buffer data from IQM %s"},
        {"size word inside the header", [] { return withWord(offsetof(IqmHeader, filesize), 64); },
         "Could not buffer data from IQM %s"},
        {"half-float texture coordinates", withTexCoordsAsHalves, "Could load IQM mesh for %s"},
        {"poses for another skeleton", [] { return withWord(offsetof(IqmHeader, numPoses), 1); },
         "Could load IQM animation for %s"},
    };
    for (const LoadCase& c : cases) {
        std::string path = fixtures::writeFile("load_case.iqm", c.file());
        bool loaded = false;
        std::string log = loadLogging(path, loaded);
        bool shouldLoad = *c.message == '\0';
        EXPECT_EQ(loaded, shouldLoad) << c.name;
        // A file that loads must log nothing at all.
        EXPECT_EQ(log, shouldLoad ? "" : format(c.message, path, c.number)) << c.name;
    }
}

TEST(IqmReader, MissingFilesAreReported) {
    std::string path = testing::TempDir() + "no_such_model.iqm";
    // Starts as true so that the false checked below has to come from the reader.
    bool loaded = true;
    EXPECT_EQ(loadLogging(path, loaded), format("Could not open IQM file %s\n", path));
    EXPECT_FALSE(loaded);

    IqmReader reader;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(reader.loadAnimations(path.c_str()));
    std::string log = testing::internal::GetCapturedStdout();
    // Searching backwards from position 0 can match only at the start, so this tests the beginning
    // of the line. What follows the colon is left open.
    EXPECT_EQ(log.rfind(format("Could not open IQM animations file %s: ", path), 0), 0u) << log;
}

// Every count, offset and index a file gives is checked before it is followed.
TEST(IqmReader, RefusesCountsAndOffsetsThatPointOutside) {
    const std::vector<uint8_t> good = fixtures::encode(fixtures::twoJointModel());
    // The good file's own header tells where its tables lie, so the damage below is aimed by table
    // offset plus position in the record.
    const IqmHeader h = IqmData::readHeader(good.data());
    const uint32_t end = h.filesize;
    const char* mesh = "Could load IQM mesh for %s";
    const char* animation = "Could load IQM animation for %s";
    struct Damage {
        const char* name;
        // Records after the first are reached by their size: a joint takes 48 bytes and a pose 88,
        // so ofsJoints + 48 + 4 is the parent of the second joint and ofsPoses + 88 that of the
        // second pose. A triangle is three 4-byte indices, so ofsTriangles + 8 is the third index
        // of the first one.
        size_t at;
        uint32_t value;
        const char* message;
    };
    // Many values sit right on a limit: index 4 with four vertices, a name offset equal to the
    // text size, a parent equal to the record's own index. The large counts guard against
    // wrapping: 0x40000000 triangles of 12 bytes make 0x300000000 bytes, and 0x20000000 joints of
    // 48 bytes make 0x600000000, both 0 when cut to 32 bits. Sizes therefore have to be worked out
    // in a wider type or checked by division.
    const std::vector<Damage> cases = {
        {"vertex array table past the end", offsetof(IqmHeader, ofsVertexArrays), end - 8, mesh},
        {"vertex array count", offsetof(IqmHeader, numVertexArrays), 0x10000000, mesh},
        {"vertex count", offsetof(IqmHeader, numVertexes), 0x01000000, mesh},
        {"position data past the end", h.ofsVertexArrays + 16, end - 4, mesh},
        {"triangle count", offsetof(IqmHeader, numTriangles), 0x40000000, mesh},
        {"triangles past the end", offsetof(IqmHeader, ofsTriangles), end - 12, mesh},
        {"triangle index at the vertex count", h.ofsTriangles + 8, 4, mesh},
        {"mesh table past the end", offsetof(IqmHeader, ofsMeshes), end, mesh},
        {"joint count", offsetof(IqmHeader, numJoints), 0x20000000, mesh},
        {"joints past the end", offsetof(IqmHeader, ofsJoints), end - 40, mesh},
        {"joint parent not before the joint", h.ofsJoints + 48 + 4, 1, mesh},
        {"joint name past the text", h.ofsJoints, h.numText, mesh},
        {"text block past the end", offsetof(IqmHeader, ofsText), end - 2, mesh},
        {"poses past the end", offsetof(IqmHeader, ofsPoses), end - 80, animation},
        {"pose parent not before the pose", h.ofsPoses + 88, 1, animation},
        {"more frame channels than the poses use", offsetof(IqmHeader, numFrameChannels), h.numFrameChannels + 1,
         animation},
        {"frame count", offsetof(IqmHeader, numFrames), 0x00800000, animation},
        {"frames past the end", offsetof(IqmHeader, ofsFrames), end - 2, animation},
        {"animation count", offsetof(IqmHeader, numAnims), 0x10000000, animation},
        {"animations past the end", offsetof(IqmHeader, ofsAnims), end - 8, animation},
        {"animation past the frames", h.ofsAnims + 8, 3, animation},
        {"animation name past the text", h.ofsAnims, 0xFFFFFFF0, animation},
    };
    for (const Damage& d : cases) {
        // Each case damages a fresh copy, so exactly one word is wrong at a time.
        std::vector<uint8_t> file = good;
        setWord(file, d.at, d.value);
        std::string path = fixtures::writeFile("damaged.iqm", file);
        bool loaded = true;
        EXPECT_EQ(loadLogging(path, loaded), format(d.message, path)) << d.name;
        EXPECT_FALSE(loaded) << d.name;
    }

    // A blend index naming a joint the file does not have.
    iqm::IqmModel model = fixtures::twoJointModel();
    // Array 3 holds the blend indexes. The model has joints 0 and 1, so 2 is the first index
    // outside.
    model.vertexArrays[3].data[0] = 2;
    std::string path = fixtures::writeModel("bad_blend.iqm", model);
    bool loaded = true;
    EXPECT_EQ(loadLogging(path, loaded), format(mesh, path));
    EXPECT_FALSE(loaded);
}

TEST(IqmReader, TruncatedFilesAreRefused) {
    const std::vector<uint8_t> good = fixtures::encode(fixtures::twoJointModel());
    // Tries every multiple of 4 from the empty file up to just short of the whole one.
    for (size_t cut = 0; cut < good.size(); cut += 4) {
        std::vector<uint8_t> file(good.begin(), good.begin() + long(cut));
        // As cut, and with the size word telling the truth about the cut.
        for (bool patchSize : {false, true}) {
            // With the old size word the file is shorter than it claims. With the word corrected
            // that test passes, and the checks on the tables have to refuse the file. Cuts inside
            // the header are left alone, as there is no whole header to correct.
            if (patchSize && cut >= kIqmHeaderSize) setWord(file, offsetof(IqmHeader, filesize), uint32_t(cut));
            bool loaded = true;
            // The text is ignored, because the stage that refuses the file depends on where it was
            // cut.
            loadLogging(fixtures::writeFile("cut.iqm", file), loaded);
            EXPECT_FALSE(loaded) << "cut at " << cut << (patchSize ? " with its size" : "");
        }
    }
}

// --- Posing -------------------------------------------------------------------------

class IqmPose : public testing::Test {
protected:
    void load(const iqm::IqmModel& model, const char* name) {
        ASSERT_TRUE(reader.load(fixtures::writeModel(name, model).c_str()));
    }
    // Without a name the animation is null, and time then runs over all the frames of the file.
    void pose(float time, const char* animation = nullptr) {
        reader.animate(mesh, time, animation ? reader.findAnimation(animation) : nullptr, nullptr, 0.0f);
    }
    // The file frame shown by the frame counter fixture.
    float shownFrame() const { return mesh.positions[0].x; }

    IqmReader reader;
    Mesh mesh;
};

TEST_F(IqmPose, ChoosesFramesOfTheAnimation) {
    load(fixtures::frameCounterModel(), "counter.iqm");
    reader.animations[1].loop = 1;  // "Cycle"; loop flags are the actors' to set
    struct Case {
        const char* animation;
        float framePosition;
        float fileFrame;
    };
    // Without an animation, position 31 wraps to file frame 1. Hold covers frames 0 to 9 and stays
    // on 9 once past its end. Cycle covers 20 to 29 and wraps after ten frames: 22.5 is 2.5 into
    // the third round, so file frame 22.5. At 9.5 it blends its last frame with its first, giving
    // (29 + 20) / 2 = 24.5.
    const Case cases[] = {
        {nullptr, 0.0f, 0.0f},   {nullptr, 12.25f, 12.25f}, {nullptr, 31.0f, 1.0f},
        {"Hold", 3.0f, 3.0f},    {"Hold", 8.5f, 8.5f},      {"Hold", 9.0f, 9.0f},
        {"Hold", 12.5f, 9.0f},   {"Hold", 40.0f, 9.0f},     {"Cycle", 0.0f, 20.0f},
        {"Cycle", 9.0f, 29.0f},  {"Cycle", 10.0f, 20.0f},   {"Cycle", 13.0f, 23.0f},
        {"Cycle", 22.5f, 22.5f}, {"Cycle", 9.5f, 24.5f},  // between 29 and the wrap to 20
    };
    for (const Case& c : cases) {
        // Skinning writes the mesh's arrays in place: renderers must see it as changed.
        uint64_t before = mesh.revision();
        // The files run at 30 frames a second, so dividing by 30 turns a frame position into
        // seconds. The tolerance below covers the rounding on the way there and back.
        pose(c.framePosition / 30.0f, c.animation);
        EXPECT_NEAR(shownFrame(), c.fileFrame, 2e-3f) << (c.animation ? c.animation : "all") << " at " << c.framePosition;
        EXPECT_NE(mesh.revision(), before);
    }
}

TEST_F(IqmPose, FillsTheMeshInEngineAxes) {
    iqm::IqmModel still = fixtures::twoJointModel();
    // With no frames the mesh can only take its bound shape. The animations go too, since one that
    // reaches past the frames is refused.
    still.frames.clear();
    still.animations.clear();
    load(still, "two_joints_still.iqm");
    pose(0.0f);
    ASSERT_EQ(mesh.positions.size(), 4u);
    EXPECT_EQ(mesh.indices, (std::vector<uint32_t>{0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(mesh.positions[1], vec3(0, 3, 0));   // file (0, 0, 3)
    EXPECT_EQ(mesh.positions[3], vec3(0, 0, -1));  // file (0, 1, 0)
    EXPECT_EQ(mesh.normals[1], vec3(0, 1, 0));
    EXPECT_EQ(mesh.texCoords[2], vec2(1, 1));
}

// A file may give frames and animations for a skeleton of no joints: the mesh stays as
// bound, whichever frame is asked for.
TEST_F(IqmPose, FramesWithoutJointsLeaveTheMeshAsBound) {
    iqm::IqmModel model = fixtures::frameCounterModel();
    // Blend data has to go along with the joints: with none left, any blend index would name a
    // missing joint and the file would be refused.
    model.vertexArrays.erase(std::remove_if(model.vertexArrays.begin(), model.vertexArrays.end(),
                                            [](const iqm::IqmVertexArray& a) { return a.type >= iqm::kBlendIndexes; }),
                             model.vertexArrays.end());
    model.joints.clear();
    model.frames.assign(3, {});
    model.animations = {{"Idle", 0, 3, 30.0f, true}};
    load(model, "frames_without_joints.iqm");
    ASSERT_EQ(reader.frameCount(), 3u);
    // The cast gives both entries the type const char*, which the list needs. At 30 frames a
    // second the times fall on frame 0, on 1.5 between two frames, and on 30, far past the three
    // there are.
    for (const char* animation : {"Idle", static_cast<const char*>(nullptr)})
        for (float time : {0.0f, 0.05f, 1.0f}) {
            pose(time, animation);
            ASSERT_EQ(mesh.positions.size(), 3u);
            EXPECT_EQ(mesh.positions[1], vec3(0, 0, -1)) << "file (0, 1, 0) at " << time;
        }
}

void expectNear(const vec3& actual, const vec3& expected, const std::string& what) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4f) << what << " component " << i;
}

// Worked by hand in file axes, then turned to engine axes (x, z, -y):
// frame 1 turns Arm 90° about x around (0, 0, 2), so (0, 0, 3) goes to (0, -1, 2) and
// its normal (0, 0, 1) to (0, -1, 0). Half way, the matrix is (I + frame 1) / 2, which
// puts (0, 0, 3) at (0, -0.5, 2.5); the cofactor of its 3×3 part takes (0, 0, 1) to
// (0, -0.5, 0.5). Vertex 2 (1, 0, 3) is 128/255 fixed and 127/255 at (1, -1, 2); with
// a = 128/255 and b = 127/255 the cofactor takes its normal (1, 0, 0) to (a² + b², 0, 0).
TEST_F(IqmPose, SkinsPositionsAndNormalsBetweenFrames) {
    load(fixtures::twoJointModel(), "two_joints.iqm");
    struct Case {
        float framePosition;
        int vertex;
        vec3 position, normal;
    };
    // Vertex 0 belongs wholly to the joint that stays still, so frame 1 leaves it alone. For
    // vertex 2 the file height is (128 · 3 + 127 · 2) / 255 = 638 / 255, and a² + b² is (16384 +
    // 16129) / 65025 = 32513 / 65025. Normals come out of skinning without being scaled to length
    // 1: the half-way one is 0.707 long.
    const Case cases[] = {
        {0.0f, 1, {0, 3, 0}, {0, 1, 0}},
        {1.0f, 1, {0, 2, 1}, {0, 0, 1}},
        {0.5f, 1, {0, 2.5f, 0.5f}, {0, 0.5f, 0.5f}},
        {1.0f, 0, {1, 0, 0}, {1, 0, 0}},
        {1.0f, 2, {1, 638.0f / 255.0f, 127.0f / 255.0f}, {32513.0f / 65025.0f, 0, 0}},
    };
    for (const Case& c : cases) {
        pose(c.framePosition / 30.0f, "Swing");
        std::string what = "vertex " + std::to_string(c.vertex) + " at " + std::to_string(c.framePosition);
        expectNear(mesh.positions[c.vertex], c.position, what + " position");
        expectNear(mesh.normals[c.vertex], c.normal, what + " normal");
    }
}

TEST_F(IqmPose, JointPosesFollowTheSkeleton) {
    load(fixtures::twoJointModel(), "two_joints_pose.iqm");
    pose(1.0f / 30.0f, "Swing");
    const JointPose* arm = reader.findJoint("arm");
    ASSERT_NE(arm, nullptr);
    // Arm turns around its own origin, file (0, 0, 2), so its position stays there while its
    // rotation changes.
    expectNear(arm->transform.position, vec3(0, 2, 0), "arm position");
    // A quarter turn about x, in engine axes too: up becomes towards the viewer.
    expectNear(arm->transform.rotation * vec3(0, 1, 0), vec3(0, 0, 1), "arm rotation");
    // A name the skeleton doesn't have gives null, so callers must check before using the pose.
    EXPECT_EQ(reader.findJoint("Hand"), nullptr);
}

// The second file turns Arm 90° about y: (0, 0, 3) goes to (1, 0, 2), normal to (1, 0, 0).
TEST_F(IqmPose, TakesAnimationsFromASecondFile) {
    load(fixtures::twoJointModel(), "two_joints_anims.iqm");
    std::string animations = fixtures::writeModel("two_joints_wave.iqm", fixtures::twoJointAnimations());
    ASSERT_TRUE(reader.loadAnimations(animations.c_str()));
    // The second file's animations replace the list and are not added to it, so Swing is gone
    // afterwards. The mesh and the skeleton are still those of the first file.
    ASSERT_EQ(reader.animations.size(), 1u);
    EXPECT_STREQ(reader.animations[0].name, "Wave");
    EXPECT_EQ(reader.findAnimation("Swing"), nullptr);
    pose(1.0f / 30.0f, "Wave");
    expectNear(mesh.positions[1], vec3(1, 2, 0), "position");
    expectNear(mesh.normals[1], vec3(1, 0, 0), "normal");
}

}  // namespace
