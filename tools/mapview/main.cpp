/*
 * Shows one map in a window through a camera that hangs above and behind a movable focus, or
 * writes a single frame of it, or a contact sheet, to a file. The arguments pick the mode, and the
 * graphics context must start before a stage is loaded or a sheet written. In the window each turn
 * of the loop handles events, moves the focus, aims the camera again, then draws and presents. A
 * failure returns 1, wrong usage 2.
 */
#include "ContactSheet.h"
#include "MapStage.h"
#include "core/Files.h"
#include "core/GraphicsContext.h"
#include "core/Log.h"
#include "core/WindowPicture.h"
#include "render/Camera.h"
#include <cstdio>
#include <cstring>

namespace {
constexpr float kFov = 30.0f;
const vec3 kEyeOffset(0.0f, 20.0f, 20.0f);
constexpr float kPanSpeed = 12.0f;

// The game's view: from above and behind the focus, looking at it.
void aim(Camera& camera, vec3 focus) {
    camera.focus = focus;
    camera.transform.position = focus + kEyeOffset;
    // The negated offset points from the eye back to the focus; with equal height and distance the
    // camera looks 45 degrees down.
    camera.transform.rotation = glm::quatLookAt(glm::normalize(-kEyeOffset), vec3(0, 1, 0));
}

void pan(vec3& focus, float dt) {
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    vec3 move(float(keys[SDL_SCANCODE_RIGHT]) - float(keys[SDL_SCANCODE_LEFT]), 0.0f,
              float(keys[SDL_SCANCODE_DOWN]) - float(keys[SDL_SCANCODE_UP]));
    // Opposite keys cancel out. The vector is not normalised, so a diagonal pan covers 12 units a
    // second on each axis, about 17 in all.
    focus += move * kPanSpeed * dt;
}
}  // namespace

int main(int argc, char** argv) {
    const char* shotPath = nullptr;
    const char* sheetPath = nullptr;
    if (argc == 4 && strcmp(argv[2], "--shot") == 0) shotPath = argv[3];
    if (argc == 3 && strcmp(argv[1], "--sheet") == 0) sheetPath = argv[2];
    if ((argc != 2 || argv[1][0] == '-') && !shotPath && !sheetPath) {
        fprintf(stderr, "usage: mapview NAME|FILE.tmx [--shot FILE] | mapview --sheet FILE\n");
        return 2;
    }
    if (shotPath || sheetPath) setMessageBoxesEnabled(false);
    GraphicsContext graphics;
    if (sheetPath) {
        if (graphics.init("mapview") != 0) return 1;
        return ContactSheet().write(graphics, sheetPath) ? 0 : 1;
    }
    std::string title = std::string("mapview ") + argv[1];
    if (graphics.init(title.c_str()) != 0) return 1;

    MapStage stage;
    if (!stage.load(argv[1])) return 1;

    Camera camera;
    Camera::setActive(&camera);
    camera.fov = kFov;
    camera.clearColour = vec3(0.45f, 0.62f, 0.78f);
    vec3 focus = stage.map.centre();
    aim(camera, focus);

    if (shotPath) {
        bool ok = false;
        // The hook writes to a local by reference, so it is cleared once the frame is presented;
        // ok stays false unless the hook runs and the save succeeds.
        graphics.presentHook = [&] { ok = WindowPicture::read(graphics).savePng(shotPath); };
        stage.draw(graphics);
        graphics.present();
        graphics.presentHook = nullptr;
        if (!ok) fprintf(stderr, "mapview: couldn't write %s\n", shotPath);
        Camera::setActive(nullptr);
        return ok ? 0 : 1;
    }
    printf("mapview: arrow keys pan, Escape quits\n");
    uint32_t last = SDL_GetTicks();
    for (bool running = true; running;) {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            if (event.type == SDL_QUIT || (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE))
                running = false;
        uint32_t now = SDL_GetTicks();
        pan(focus, float(now - last) / 1000.0f);
        last = now;
        aim(camera, focus);
        stage.draw(graphics);
        graphics.present();
        SDL_Delay(15);
    }
    // The active camera is a local of main, so it is unset before it goes out of scope.
    Camera::setActive(nullptr);
    return 0;
}
