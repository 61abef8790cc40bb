// Draw submission of a busy frame: 300 textured, lit meshes of 24 to 2000 vertices
// through one material, into the GL test context's small off-screen target so that
// fill rate does not hide the per-draw cost. Needs a display (run under xvfb-run).
#include "render/Material.h"
#include "render/Mesh.h"
#include "render/MeshRenderer.h"
#include "render/Random.h"
#include "support/GlTestContext.h"
#include "support/TempFiles.h"
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <vector>

namespace {
constexpr int kMeshes = 300;

// Triangles of n vertices scattered in a unit cube, with normals and uvs.
Mesh scatteredMesh(size_t vertices, Random& random) {
    Mesh mesh;
    std::vector<vec3> positions(vertices), normals(vertices);
    std::vector<vec2> uvs(vertices);
    auto next = [&random] { return random.unit(); };
    for (size_t i = 0; i < vertices; ++i) {
        positions[i] = (vec3(next(), next(), next()) - vec3(0.5f)) * 0.05f;
        normals[i] = glm::normalize(positions[i] + vec3(0, 0.01f, 0));
        uvs[i] = vec2(next(), next());
    }
    mesh.setPositions(positions);
    mesh.setNormals(normals);
    mesh.setTexCoords(uvs);
    std::vector<uint32_t> indices(vertices / 3 * 3);
    for (size_t i = 0; i < indices.size(); ++i) indices[i] = uint32_t(i);
    mesh.setIndices(indices);
    return mesh;
}

struct Scene {
    std::vector<std::unique_ptr<Mesh>> meshes;
    std::vector<MeshRenderer> renderers{kMeshes};
    std::vector<mat4> models;
};

Scene* makeScene() {
    std::string texture = tempPath("bench.png");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, 0xFF80C0FF);
    IMG_SavePNG(s, texture.c_str());
    SDL_FreeSurface(s);
    auto* scene = new Scene();
    Random random;
    for (int i = 0; i < kMeshes; ++i) {
        // Mostly small props, some models, a few terrain-sized meshes.
        size_t vertices = i % 10 == 0 ? 2000 : i % 3 == 0 ? 600 : 24 + size_t(i % 7) * 30;
        auto mesh = std::make_unique<Mesh>(scatteredMesh(vertices, random));
        mesh->setMaterial(getMaterial(texture.c_str()));
        scene->meshes.push_back(std::move(mesh));
        scene->models.push_back(glm::translate(mat4(1.0f), vec3(float(i % 20) - 10, 0, float(i / 20) - 8)));
    }
    return scene;
}

// `changing`: every mesh is marked changed first, as skinned models are, so each draw
// uploads its arrays again; otherwise they stay in their GPU buffers.
void drawFrame(GlTestContext* gl, Scene& scene, bool changing) {
    gl->beginFrame();
    gl->graphics().projectionMatrix = glm::perspective(glm::radians(45.0f), 5.0f / 3.0f, 0.1f, 1000.0f);
    gl->graphics().viewMatrix = glm::lookAt(vec3(0, 14, 14), vec3(0), vec3(0, 1, 0));
    for (int i = 0; i < kMeshes; ++i) {
        if (changing) scene.meshes[size_t(i)]->markChanged();
        scene.renderers[size_t(i)].draw(*scene.meshes[size_t(i)], scene.models[size_t(i)]);
    }
}

// state.range(0): 1 waits for the GL to finish the frame, 0 measures submission only;
// state.range(1): 1 changes every mesh each frame.
void BM_RenderFrame300Meshes(benchmark::State& state) {
    GlTestContext* gl = GlTestContext::get();
    if (!gl) {
        state.SkipWithError("no OpenGL 3.3 core context (run under xvfb-run)");
        return;
    }
    static Scene* scene = makeScene();
    const bool changing = state.range(1) != 0;
    drawFrame(gl, *scene, changing);
    glFinish();
    for (auto _ : state) {
        drawFrame(gl, *scene, changing);
        if (state.range(0)) glFinish();
    }
    glFinish();
}
BENCHMARK(BM_RenderFrame300Meshes)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);
}  // namespace
