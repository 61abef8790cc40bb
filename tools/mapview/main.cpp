#include "core/Files.h"
#include "core/GraphicsContext.h"
#include "core/Log.h"
#include "core/Scene.h"
#include "render/Camera.h"
#include "world/MapEntityFactory.h"
#include "world/MapPaths.h"
#include "world/TileMap.h"
#include <SDL_image.h>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {
constexpr float kFov = 30.0f;
const vec3 kEyeOffset(0.0f, 20.0f, 20.0f);
constexpr float kPanSpeed = 12.0f;

// The game's view: from above and behind the focus, looking at it.
void aim(Camera& camera, vec3 focus) {
    camera.focus = focus;
    camera.transform.position = focus + kEyeOffset;
    camera.transform.rotation = glm::quatLookAt(glm::normalize(-kEyeOffset), vec3(0, 1, 0));
}

void drawFrame(GraphicsContext& graphics, Scene& scene) {
    graphics.beginFrame();
    graphics.updateCameraMatrices();
    for (Entity* e : scene.entities)
        if (e && e != &kRemovedEntity && isDrawable(e) && e->visible) e->render();
}

bool writeShot(GraphicsContext& graphics, const char* path) {
    int w = int(graphics.windowWidth), h = int(graphics.windowHeight);
    std::vector<uint8_t> pixels(size_t(w) * h * 4);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!shot) return false;
    // GL counts rows from the bottom.
    for (int y = 0; y < h; ++y)
        memcpy(static_cast<uint8_t*>(shot->pixels) + size_t(y) * shot->pitch, &pixels[size_t(h - 1 - y) * w * 4], size_t(w) * 4);
    bool ok = IMG_SavePNG(shot, path) == 0;
    SDL_FreeSurface(shot);
    return ok;
}

void pan(vec3& focus, float dt) {
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    vec3 move(float(keys[SDL_SCANCODE_RIGHT]) - float(keys[SDL_SCANCODE_LEFT]), 0.0f,
              float(keys[SDL_SCANCODE_DOWN]) - float(keys[SDL_SCANCODE_UP]));
    focus += move * kPanSpeed * dt;
}
}  // namespace

int main(int argc, char** argv) {
    const char* shotPath = nullptr;
    if (argc == 4 && strcmp(argv[2], "--shot") == 0) shotPath = argv[3];
    if (argc != 2 && !shotPath) {
        fprintf(stderr, "usage: mapview NAME [--shot FILE]\n");
        return 2;
    }
    if (shotPath) setMessageBoxesEnabled(false);
    GraphicsContext graphics;
    std::string title = std::string("mapview ") + argv[1];
    if (graphics.init(title.c_str()) != 0) return 1;

    Scene scene;
    scene.state = Scene::kActive;
    TileMap map;
    MapEntityFactory factory;
    scene.add(&map);
    map.setFactory(&factory);
    std::string path = mapPath(argv[1]);
    for (bool loading = map.requestLoad(path.c_str(), 0, nullptr); loading; loading = map.advanceLoad()) {}
    if (map.phase() != TileMap::kLoaded) {
        fprintf(stderr, "mapview: %s did not load\n", path.c_str());
        return 1;
    }
    // One step starts the placed entities, so they stand on the ground and draw.
    scene.update(0.0f);

    Camera camera;
    Camera::setActive(&camera);
    camera.fov = kFov;
    camera.clearColour = vec3(0.45f, 0.62f, 0.78f);
    vec3 focus = map.centre();
    aim(camera, focus);

    if (shotPath) {
        drawFrame(graphics, scene);
        bool ok = writeShot(graphics, shotPath);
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
        drawFrame(graphics, scene);
        graphics.present();
        SDL_Delay(15);
    }
    Camera::setActive(nullptr);
    return 0;
}
