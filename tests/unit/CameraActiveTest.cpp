#include "render/Camera.h"
#include <gtest/gtest.h>

// Runs in its own process through gtest discovery, so the first active() call is this one.
TEST(CameraActive, FirstQueryMakesADefaultCameraOnlyOnce) {
    Camera* made = Camera::active();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->fov, 45.0f);
    delete made;
    EXPECT_EQ(Camera::active(), nullptr);
    Camera mine;
    EXPECT_EQ(Camera::active(), &mine);
}
