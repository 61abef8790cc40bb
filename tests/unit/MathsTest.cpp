/*
 * Holds the number generator, the small maths helpers, the transform and the camera to values
 * worked out by hand. The camera's shake draws on a generator shared by the process, so its tests
 * first set that generator's state to 0 and get the same offsets on each run. Shaking is then
 * driven through update() in fixed steps, and the view matrix is checked with an offset set
 * directly.
 */
#include "render/Camera.h"
#include "render/Random.h"
#include "render/Transform.h"
#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

TEST(Random, SequenceIsFixed) {
    Random r;
    EXPECT_EQ(r.next(), 12345);
    // Multiplied as unsigned, where overflow wraps by definition; in signed numbers it would be
    // undefined. The state starts at 0, hence 12345 as the first value.
    int32_t second = int32_t(uint32_t(12345) * 1103515245u + 12345u) % 0x7FFFFFFF;
    EXPECT_EQ(r.next(), second);
    // The remainder keeps the dividend's sign, so states may go negative.
    Random n;
    n.state = -5;
    int32_t expected = int32_t(uint32_t(-5) * 1103515245u + 12345u) % 0x7FFFFFFF;
    EXPECT_EQ(n.next(), expected);
    Random u;
    float f = u.unit();
    EXPECT_FLOAT_EQ(f, 12345.0f / 2147483648.0f * 0.5f);
    for (int i = 0; i < 1000; ++i) {
        float x = u.symmetric(2.0f);
        EXPECT_GE(x, -2.0f);
        EXPECT_LT(x, 2.0f);
    }
}

TEST(Maths, DampAndClamp) {
    // The rate is meant for a sixtieth of a second: one such step returns it unchanged, no time
    // gives 0.
    EXPECT_NEAR(damp(0.1f, 1.0f / 60.0f), 0.1f, 1e-6);
    EXPECT_EQ(damp(0.1f, 0.0f), 0.0f);
    EXPECT_EQ(damp(1.0f, 0.3f), 1.0f);
    EXPECT_EQ(clamp(5, 0, 2), 2);
    EXPECT_EQ(clamp01(-1), 0);
    EXPECT_EQ(maxf(1, 2), 2);
}

TEST(Transform, MatrixAndAxes) {
    Transform t;
    t.position = vec3(1, 2, 3);
    t.rotation = quat(vec3(0, glm::radians(90.0f), 0));
    t.setUniformScale(2);
    // The point doubles to (2, 0, 0), turns to (0, 0, -2) and moves to (1, 2, 1).
    vec4 p = t.matrix() * vec4(1, 0, 0, 1);
    EXPECT_NEAR(p.x, 1, 1e-5);
    EXPECT_NEAR(p.z, 1, 1e-5);
    EXPECT_NEAR(t.forward().x, -1, 1e-5);
    Transform back;
    back.setFromMatrix(t.matrix());
    EXPECT_NEAR(back.position.y, 2, 1e-5);
    EXPECT_NEAR(back.scale.x, 2, 1e-5);
}

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override { globalRandom().state = 0; }
};

TEST_F(CameraTest, ShakeKeepsTheLargerAmount) {
    Camera c;
    c.shake(0.5f);
    c.shake(0.2f);
    EXPECT_EQ(c.shakeAmount, 0.5f);
}

TEST_F(CameraTest, HeldShakeRunsForItsTimeThenStops) {
    Camera c;
    c.holdShake(1.5f, 1.0f);
    float t = 0;
    // The small margin absorbs the rounding of the summed tenths, so the loop makes 15 steps and
    // not 16.
    while (t < 1.5f - 1e-4f) {
        c.update(0.1f);
        t += 0.1f;
        EXPECT_LE(std::abs(c.shakeOffset.x), 0.02f);
        EXPECT_EQ(c.shakeOffset.z, 0.0f);
    }
    EXPECT_NE(c.shakeOffset, vec3(0.0f));
    vec3 last = c.shakeOffset;
    c.update(0.1f);
    c.update(0.1f);
    EXPECT_EQ(c.shakeOffset, last);
    EXPECT_EQ(c.shakeAmount, 0.0f);
}

TEST_F(CameraTest, DecayedShakeKeepsItsLastOffset) {
    Camera c;
    c.shake(0.01f);
    // Below 0.001 the offset is no longer redrawn; it stays where it was instead of returning to
    // zero.
    for (int i = 0; i < 200; ++i) c.update(1.0f / 60.0f);
    EXPECT_LT(c.shakeAmount, 0.001f);
    vec3 last = c.shakeOffset;
    c.update(1.0f / 60.0f);
    EXPECT_EQ(c.shakeOffset, last);
    EXPECT_NE(last, vec3(0.0f));
}

TEST_F(CameraTest, ViewMatrixUndoesTheEyeThenShakes) {
    Camera c;
    c.transform.position = vec3(0, 20, 20);
    vec4 eye = c.viewMatrix() * vec4(0, 20, 20, 1);
    EXPECT_NEAR(glm::length(vec3(eye)), 0.0f, 1e-5);
    // The offset is added after the eye has moved to the origin, so it shows up unchanged in view
    // space.
    c.shakeOffset = vec3(0.5f, 0, 0);
    eye = c.viewMatrix() * vec4(0, 20, 20, 1);
    EXPECT_NEAR(eye.x, 0.5f, 1e-5);
}
