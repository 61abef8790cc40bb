#include "core/Log.h"
#include "render/Model3D.h"
#include "support/IqmFixtures.h"
#include <gtest/gtest.h>

namespace {

// Readers are cached by file name for the whole run: each test writes its own files.
class Model3DTest : public testing::Test {
protected:
    void SetUp() override { setMessageBoxesEnabled(false); }

    std::string counter(const char* name) { return fixtures::writeModel(name, fixtures::frameCounterModel()); }
    // The frame counter fixture shows the posed file frame as vertex 0's x.
    float shownFrame(const Model3D& model) const { return model.mesh.positions[0].x; }
};

TEST_F(Model3DTest, ClockAdvancesAQuarterFramePerStepAtSpeed15) {
    Model3D model;
    ASSERT_TRUE(model.load(counter("clock.iqm").c_str(), 1.0f));
    EXPECT_EQ(model.loaded, 1);
    EXPECT_EQ(model.format, Model3D::kIqm);
    EXPECT_EQ(model.speed, 15.0f);
    for (int step = 1; step <= 8; ++step) {
        model.advance(1.0f / 60.0f);
        EXPECT_NEAR(model.time * 30.0f, 0.25f * step, 1e-4f) << "step " << step;
        EXPECT_NEAR(shownFrame(model), 0.25f * step, 2e-3f) << "step " << step;
    }
}

TEST_F(Model3DTest, PlayingTheCurrentAnimationChangesNothing) {
    Model3D model;
    ASSERT_TRUE(model.load(counter("replay.iqm").c_str(), 1.0f));
    const AnimationInfo* hold = model.findAnimation("Hold");
    const AnimationInfo* cycle = model.findAnimation("Cycle");
    ASSERT_TRUE(hold && cycle);
    model.play(hold, 0.0f);
    model.play(cycle, 0.2f);
    model.advance(0.05f);
    const float time = model.time, remaining = model.blendRemaining;

    model.play(cycle, 0.5f);
    model.playFrom(cycle, 0.0f);
    EXPECT_EQ(model.animation, cycle);
    EXPECT_EQ(model.previousAnimation, hold);
    EXPECT_EQ(model.time, time);
    EXPECT_EQ(model.blendRemaining, remaining);
    EXPECT_EQ(model.blendDuration, 0.2f);
}

TEST_F(Model3DTest, CrossFadeIsHalfAndHalfHalfWay) {
    Model3D model;
    ASSERT_TRUE(model.load(counter("fade.iqm").c_str(), 1.0f));
    // Frame position 4 of both: file frame 4 of "Hold", file frame 24 of "Cycle".
    model.playFrom(model.findAnimation("Hold"), 4.0f / 30.0f, 0.0f);
    model.play(model.findAnimation("Cycle"), 0.2f);
    model.advance(0.1f);
    EXPECT_NEAR(shownFrame(model), 14.0f, 2e-3f);
    model.advance(0.1f);
    EXPECT_NEAR(shownFrame(model), 24.0f, 2e-3f);
    model.advance(0.1f);
    EXPECT_NEAR(shownFrame(model), 24.0f, 2e-3f);
}

// Minutes of play, as a corpse or a held pose lies on screen: a one-shot holds its last
// frame for good, and a loop keeps its phase.
TEST_F(Model3DTest, HeldOneShotsStayHeldAndLoopsKeepTheirPhase) {
    constexpr int kFiveMinutes = 5 * 60 * 60;  // steps of 1/60 s
    Model3D model;
    ASSERT_TRUE(model.load(counter("long_clock.iqm").c_str(), 1.0f));
    model.reader.instance->animations[1].loop = 1;  // "Cycle"

    // At 0.25 frames a step, "Hold" reaches its last frame, 9, at step 36.
    model.playFrom(model.findAnimation("Hold"), 0.0f);
    for (int step = 1; step <= kFiveMinutes; ++step) {
        model.advance(1.0f / 60.0f);
        if (step >= 36) {
            ASSERT_NEAR(shownFrame(model), 9.0f, 2e-3f) << "step " << step;
        }
    }

    // 18,002 steps make frame position 4500.5, which is 0.5 into the ten-frame loop.
    model.playFrom(model.findAnimation("Cycle"), 0.0f);
    for (int step = 1; step <= kFiveMinutes + 2; ++step) model.advance(1.0f / 60.0f);
    EXPECT_NEAR(shownFrame(model), 20.5f, 0.05f);
}

TEST_F(Model3DTest, ReadersAreSharedPerPairOfFileNames) {
    std::string file = fixtures::writeModel("shared.iqm", fixtures::twoJointModel());
    std::string animations = fixtures::writeModel("shared_anims.iqm", fixtures::twoJointAnimations());
    Model3D withAnimations, alone, again;
    ASSERT_TRUE(withAnimations.load(file.c_str(), animations.c_str(), 1.0f));
    ASSERT_TRUE(alone.load(file.c_str(), 1.0f));
    ASSERT_TRUE(again.load(file.c_str(), 1.0f));
    EXPECT_NE(withAnimations.reader.instance, alone.reader.instance);
    EXPECT_EQ(alone.reader.instance, again.reader.instance);
    EXPECT_NE(withAnimations.findAnimation("Wave"), nullptr);
    EXPECT_EQ(withAnimations.findAnimation("Swing"), nullptr);
    EXPECT_NE(alone.findAnimation("Swing"), nullptr);
    EXPECT_EQ(modelReaderCache().users(alone.key), 2);
}

TEST_F(Model3DTest, FailedLoadsLeaveAModelWithoutAReader) {
    std::string missing = testing::TempDir() + "missing_model.iqm";
    struct Case {
        std::string file, log;
    };
    const Case cases[] = {
        {"models/thing.obj", "Can't read file format: models/thing.obj"},
        {missing, "Could not open IQM file " + missing + "\nCan't read model: " + missing + "\n"},
    };
    for (const Case& c : cases) {
        Model3D model;
        testing::internal::CaptureStdout();
        EXPECT_FALSE(model.load(c.file.c_str(), 1.0f));
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.log);
        EXPECT_EQ(model.loaded, 0);
        EXPECT_FALSE(model.reader.valid());
        EXPECT_EQ(model.findAnimation("Swing"), nullptr);
        EXPECT_EQ(model.findJoint("Arm"), nullptr);
        model.advance(0.5f);
        EXPECT_TRUE(model.mesh.positions.empty());
    }
}

TEST_F(Model3DTest, AttachmentsFollowTheJointAndKeepTheirOwnSize) {
    Model3D model;
    ASSERT_TRUE(model.load(fixtures::writeModel("holder.iqm", fixtures::twoJointModel()).c_str(), 2.0f));
    model.transform.position = vec3(10, 0, 0);
    model.playFrom(model.findAnimation("Swing"), 1.0f / 30.0f, 0.0f);
    model.advance(0.0f);
    const JointPose* arm = model.findJoint("Arm");
    ASSERT_NE(arm, nullptr);

    // Arm sits at (0, 2, 0) in the model, which is scaled by 2 and moved by 10 along x.
    mat4 kept = model.attachmentMatrix(*arm, true);
    mat4 own = model.attachmentMatrix(*arm, false);
    for (const mat4& m : {kept, own}) {
        vec3 origin = vec3(m * vec4(0, 0, 0, 1));
        EXPECT_NEAR(glm::distance(origin, vec3(10, 4, 0)), 0.0f, 1e-4f);
    }
    EXPECT_NEAR(glm::length(vec3(kept * vec4(0, 1, 0, 0))), 2.0f, 1e-4f);
    // Without the scale, the item's up turns with the arm (a quarter turn about x).
    vec3 up = vec3(own * vec4(0, 1, 0, 0));
    EXPECT_NEAR(glm::distance(up, vec3(0, 0, 1)), 0.0f, 1e-4f);
}

}  // namespace
