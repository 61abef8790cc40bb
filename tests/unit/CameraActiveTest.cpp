#include "render/Camera.h"
#include <gtest/gtest.h>
#include <cstdlib>

// The first active() call of the run is what is tested, so it runs in a fresh process of
// its own ("threadsafe" re-runs the binary for just this statement), whatever ran before.
TEST(CameraActive, FirstQueryMakesADefaultCameraOnlyOnce) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Camera* made = Camera::active();
            bool ok = made && made->fov == 45.0f;
            // The default belongs to the camera code; with none active, no second one is made.
            Camera::setActive(nullptr);
            ok = ok && Camera::active() == nullptr;
            Camera mine;
            ok = ok && Camera::active() == &mine;
            std::exit(ok ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}
