// The reader's CPU skinning against its first formulation (support/ReferenceSkinning):
// the same vertices, normals and followed joints for every pose.
#include "render/IqmReader.h"
#include "render/Mesh.h"
#include "support/IqmFixtures.h"
#include "support/ReferenceSkinning.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// An absolute bound on each compared number, the same for positions, normals and quaternion parts.
// It does not grow with a model's scale.
constexpr float kTolerance = 1e-5f;

// The arguments of one animate call. The poses of a case run in order on the same reader and
// meshes, so anything left over from the pose before would show.
struct Pose {
    const char* animation;  // null: all frames
    const char* previous;   // null: no cross-fade
    float time, weight;
};

// The path comes from writing the model, so the files exist once the table is built, before a
// reader opens one.
struct SkinCase {
    const char* name;
    std::string path;
    float unitScale;
    std::vector<const char*> looping;  // the loop flags an actor would set
    const char* followedFirst;         // asked for before any pose
    const char* followedLater;         // asked for after the first pose
    std::vector<Pose> poses;
};

void expectNear(const vec3& actual, const vec3& expected, const std::string& what) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], kTolerance) << what << " component " << i;
}

// Rotations are compared part by part, so q and -q count as different although they turn a joint
// alike.
void expectSameJoint(const JointPose& actual, const JointPose& expected, const std::string& what) {
    expectNear(actual.transform.position, expected.transform.position, what + " position");
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(actual.transform.rotation[i], expected.transform.rotation[i], kTolerance) << what << " rotation";
}

// The subtraction holds only while the joint points into reader.joints. The index then fits
// referenceJoints too, which starts as a copy of that vector.
size_t jointIndex(const IqmReader& reader, const JointPose* joint) { return size_t(joint - reader.joints.data()); }

TEST(Skinning, MatchesTheFirstFormulation) {
    const std::vector<SkinCase> cases = {
        {"forged humanoid",
         fixtures::writeForgedHumanoid("skin_humanoid.iqm"),
         1.0f,
         {"Idle", "Run"},
         "B_Weapon.L",
         "B_Hand.L",
         {{"Idle", nullptr, 0.0f, 0.0f},
          {"Run", nullptr, 0.37f, 0.0f},
          {"StrikeFore", nullptr, 0.21f, 0.0f},
          {"Die", nullptr, 5.0f, 0.0f},  // held on its last frame
          {"Run", "Idle", 0.43f, 0.35f},
          {"Roll", "Run", 1.234f, 0.8f},
          {"Idle", "Run", 0.5f, 0.0f},  // a finished fade
          {nullptr, nullptr, 2.71f, 0.0f}}},
        {"one to four weights at unit scale 2.5",
         fixtures::writeModel("skin_mixed.iqm", fixtures::mixedWeightModel()),
         2.5f,
         {"Twist"},
         "Link3",
         "Link1",
         {{"Twist", nullptr, 0.1f, 0.0f},
          {"Twist", nullptr, 0.61f, 0.0f},  // wrapped
          {"Reach", nullptr, 0.3f, 0.0f},   // held
          {"Reach", "Twist", 0.05f, 0.5f},
          {"Twist", "Reach", 0.12f, 0.25f},
          {nullptr, nullptr, 0.17f, 0.0f}}},
    };
    for (const SkinCase& c : cases) {
        IqmReader reader;
        ASSERT_TRUE(reader.load(c.path.c_str())) << c.name;
        reader.unitScale = c.unitScale;
        // Flags are added and not cleared, so one that came with the file stays. Both skinners get
        // pointers to these same entries and so see the same flags.
        for (AnimationInfo& a : reader.animations)
            for (const char* name : c.looping) a.loop |= uint8_t(std::string(a.name) == name);
        ReferenceSkinning reference(reader.fileData());
        // Copied before the first lookup or pose, so the reference starts from the joints as
        // loaded and has its own set to work on.
        std::vector<JointPose> referenceJoints = reader.joints;
        const JointPose* first = reader.findJoint(c.followedFirst);
        const JointPose* later = nullptr;
        ASSERT_NE(first, nullptr) << c.name;

        Mesh mesh, referenceMesh;
        for (const Pose& p : c.poses) {
            std::string what = std::string(c.name) + ", " + (p.animation ? p.animation : "all frames") + " at " +
                               std::to_string(p.time) + (p.previous ? std::string(" from ") + p.previous : "");
            const AnimationInfo* animation = p.animation ? reader.findAnimation(p.animation) : nullptr;
            const AnimationInfo* previous = p.previous ? reader.findAnimation(p.previous) : nullptr;
            reader.animate(mesh, p.time, animation, previous, p.weight);
            reference.animate(referenceMesh, p.time, animation, previous, p.weight, c.unitScale, referenceJoints);
            // Looked up once the first pose is done and compared in that same round, so a joint
            // asked for late must already hold the current pose. The pointer is then kept for the
            // later poses.
            if (!later) later = reader.findJoint(c.followedLater);
            ASSERT_NE(later, nullptr) << what;

            // The loop below indexes both meshes, so a size mismatch has to leave the test here;
            // EXPECT would carry on into it.
            ASSERT_EQ(mesh.positions.size(), referenceMesh.positions.size()) << what;
            ASSERT_EQ(mesh.normals.size(), referenceMesh.normals.size()) << what;
            for (size_t v = 0; v < mesh.positions.size(); ++v) {
                expectNear(mesh.positions[v], referenceMesh.positions[v], what + ", vertex " + std::to_string(v));
                expectNear(mesh.normals[v], referenceMesh.normals[v], what + ", normal " + std::to_string(v));
            }
            for (const JointPose* joint : {first, later})
                expectSameJoint(*joint, referenceJoints[jointIndex(reader, joint)], what + ", " + joint->name);
            // EXPECT failures do not stop the loops, so without this return one wrong pose could
            // be followed by a flood of messages from the later ones.
            if (testing::Test::HasFailure()) return;
        }
    }
}

}  // namespace
