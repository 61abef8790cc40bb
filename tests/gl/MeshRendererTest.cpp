/*
 * Draws small meshes through MeshRenderer and reads single pixels back to check materials, index
 * handling, projections, shader passes, uploads and built-in uniforms. Most meshes come from
 * quad(), two triangles that meet on the diagonal from lower left to upper right, so one pixel on
 * each side of it tells which triangle was drawn. A mesh without a material comes out magenta on
 * the black frame. A renderer keeps what it uploaded from one draw to the next, so several tests
 * change or swap the mesh between draws and call beginFrame first, to keep old pixels from passing
 * for new ones.
 */
#include "core/FrameClock.h"
#include "gl/RenderFixtures.h"
#include <glm/gtc/matrix_transform.hpp>
#include <functional>
#include <optional>

using namespace fixtures;

namespace {
const Rgba kBlack{0, 0, 0, 255};
const Rgba kMagenta{255, 0, 255, 255};
}  // namespace

using MeshRendererTest = GlTest;

TEST_F(MeshRendererTest, MeshWithoutMaterialDrawsMagenta) {
    Mesh mesh = quad();
    renderer.draw(mesh, mat4(1.0f));
    EXPECT_EQ(gl->readPixel(5, 5), kMagenta);
    EXPECT_EQ(gl->readPixel(60, 40), kMagenta);
}

TEST_F(MeshRendererTest, IndicesChooseTheTriangles) {
    Mesh indexed = quad();
    Mesh list = quad();
    list.indices.clear();
    // Four vertices without indices are one triangle of vertices 0-2 (below the diagonal).
    renderer.draw(list, glm::translate(mat4(1.0f), vec3(0, 0, 0)));
    EXPECT_EQ(gl->readPixel(48, 16), kMagenta);
    EXPECT_EQ(gl->readPixel(16, 48), kBlack);
    gl->beginFrame();
    renderer.draw(indexed, mat4(1.0f));
    EXPECT_EQ(gl->readPixel(48, 16), kMagenta);
    EXPECT_EQ(gl->readPixel(16, 48), kMagenta);
}

TEST_F(MeshRendererTest, ColourTimesTintAndMvpReachThePicture) {
    Material tinted = material("tinted.dsh", pass("color = vec4(COLOR, 1.0);"));
    tinted.colour = vec3(0.5f, 1.0f, 1.0f);
    Mesh mesh = quad();
    mesh.setMaterialObject(&tinted);
    renderer.tint = vec3(1.0f, 0.5f, 0.25f);
    gl->graphics().projectionMatrix = glm::scale(mat4(1.0f), vec3(0.5f));
    renderer.draw(mesh, mat4(1.0f));
    // Colour times tint is (0.5, 0.5, 0.25), which is 128, 128, 64 in bytes. The projection halves
    // the quad to the middle of the picture, so the pixel near the corner stays black only if that
    // matrix is applied.
    expectNear(gl->readPixel(32, 32), {128, 128, 64, 255});
    EXPECT_EQ(gl->readPixel(4, 4), kBlack);
}

TEST_F(MeshRendererTest, InterfaceProjectionUsesTheInterfaceArea) {
    Material yellow = material("ui-area.dsh", pass("color = vec4(1.0, 1.0, 0.0, 1.0);"));
    // The left half of the 600 x 360 interface area, y down.
    Mesh mesh = quad(0, 0, 300, 360);
    mesh.setMaterialObject(&yellow);
    // Has to be set before the draw. Without it the quad's x from 0 to 300 would start at the
    // middle of the picture and miss pixel 16.
    renderer.setProjection(MeshRenderer::kInterface);
    renderer.draw(mesh, mat4(1.0f));
    EXPECT_EQ(gl->readPixel(16, 32), (Rgba{255, 255, 0, 255}));
    EXPECT_EQ(gl->readPixel(48, 32), kBlack);
}

TEST_F(MeshRendererTest, EveryPassDrawsOnceWithItsOwnMode) {
    const std::string halfWhite = "color = vec4(1.0, 1.0, 1.0, 0.5);";
    const std::string depthless = "depthless=\"\"";
    // Depthless, because a second normal pass at the same depth fails GL_LESS.
    Material three = material("three.dsh", pass(halfWhite, depthless) + pass(halfWhite, depthless) +
                                               pass(halfWhite, depthless));
    Mesh mesh = quad();
    mesh.setMaterialObject(&three);
    renderer.draw(mesh, mat4(1.0f));
    // Three blends of half white over black: 1 - 0.5^3; alpha adds up as coverage.
    expectNear(gl->readPixel(40, 20), {223, 223, 223, 255}, 3);

    // An occluder on the left half in front; then normal, wireframe and depthless passes.
    gl->beginFrame();
    Mesh occluder = quad(-1, -1, 0, 1, -0.5f);
    MeshRenderer occluderRenderer;
    occluderRenderer.draw(occluder, mat4(1.0f));
    // On the right two half-white blends over black give 0.5 and then 0.75, or 191; a wireframe
    // pass that filled its triangles would make it 223. On the left one blend over the magenta
    // occluder lifts green from 0 to 128 and leaves red and blue at 255.
    Material modes = material("modes.dsh", pass(halfWhite) + pass(halfWhite, "wireframe=\"\"") +
                                               pass(halfWhite, depthless));
    Mesh behind = quad(-1, -1, 1, 1, 0.5f);
    behind.setMaterialObject(&modes);
    renderer.draw(behind, mat4(1.0f));
    // Right: the normal and the depthless pass; the wireframe lines miss this pixel.
    expectNear(gl->readPixel(48, 16), {191, 191, 191, 255}, 3);
    // Left: only the depthless pass gets past the occluder.
    expectNear(gl->readPixel(16, 48), {255, 128, 255, 255}, 3);
    EXPECT_EQ(gl->graphics().depthMode, GraphicsContext::kDepthFlat);
}

TEST_F(MeshRendererTest, APassWithoutProgramDoesNotStopTheOthers) {
    Shader shader;
    shader.addPass();
    // The working pass comes second on purpose: the one without a program is met first, so magenta
    // appears only if the renderer goes on after it.
    shader.passes.push_back(*defaultShader(0).pass(0));
    Material material;
    material.setShaderObject(&shader);
    Mesh mesh = quad();
    mesh.setMaterialObject(&material);
    renderer.draw(mesh, mat4(1.0f));
    // Each call hands back one recorded error, so the loop empties them all and none is left for a
    // later check to find.
    while (glGetError() != GL_NO_ERROR) {
    }
    EXPECT_EQ(gl->readPixel(32, 20), kMagenta);
}

TEST_F(MeshRendererTest, OneRendererDrawsDifferentMeshesInTurn) {
    Mesh left = quad(-1, -1, 0, 1);
    Mesh right = quad(0, -1, 1, 0);
    // The three extra indices repeat a triangle of the same mesh, so the buffers grow while the
    // picture stays the same. From the second round on, each draw follows one of the other mesh,
    // and stale buffers would show in the wrong half.
    right.indices.push_back(0);  // a different index count, so buffers change size too
    right.indices.push_back(1);
    right.indices.push_back(2);
    for (int i = 0; i < 3; ++i) {
        gl->beginFrame();
        renderer.draw(left, mat4(1.0f));
        renderer.draw(right, mat4(1.0f));
        EXPECT_EQ(gl->readPixel(16, 40), kMagenta);
        EXPECT_EQ(gl->readPixel(48, 16), kMagenta);
        EXPECT_EQ(gl->readPixel(48, 48), kBlack);
    }
}

TEST_F(MeshRendererTest, IndicesPastTheVerticesDrawNothing) {
    Mesh mesh = quad();
    // Four vertices allow indices 0 to 3. The pixel read below lies in the triangle of vertices
    // 0-2, so black there means that one bad index holds back the whole mesh.
    mesh.indices[4] = 4;
    renderer.draw(mesh, mat4(1.0f));
    EXPECT_EQ(gl->readPixel(48, 16), kBlack);
}

namespace {
// Pixels below the diagonal, above it, and above it in the lower left quarter.
struct Quarters {
    Rgba lowerRight, upperLeft, lowerLeft;
};

Quarters quarters(GlTestContext& gl) { return {gl.readPixel(48, 16), gl.readPixel(16, 48), gl.readPixel(10, 20)}; }

void expectQuarters(GlTestContext& gl, const Quarters& expected, const std::string& what) {
    Quarters got = quarters(gl);
    EXPECT_EQ(got.lowerRight, expected.lowerRight) << what;
    EXPECT_EQ(got.upperLeft, expected.upperLeft) << what;
    EXPECT_EQ(got.lowerLeft, expected.lowerLeft) << what;
}
}  // namespace

TEST_F(MeshRendererTest, AChangedMeshIsDrawnChangedAndAnUnchangedOneIsNotUploadedAgain) {
    struct Case {
        const char* what;
        std::function<void(Mesh&)> change;
        Quarters after;
    };
    // The new positions shrink the quad to the lower left quarter, which holds only the third
    // sample. The setters are enough by themselves, while a direct write to the array is followed
    // by markChanged. Clearing counts as a change too and brings the count to 2.
    const Case cases[] = {
        {"positions", [](Mesh& m) { m.setPositions({{-1, -1, 0}, {0, -1, 0}, {0, 0, 0}, {-1, 0, 0}}); },
         {kBlack, kBlack, kMagenta}},
        {"indices", [](Mesh& m) { m.setIndices({0, 1, 2}); }, {kMagenta, kBlack, kBlack}},
        {"arrays written directly",
         [](Mesh& m) {
             m.indices = {0, 2, 3};
             m.markChanged();
         },
         {kBlack, kMagenta, kMagenta}},
        {"cleared", [](Mesh& m) { m.clear(); }, {kBlack, kBlack, kBlack}},
    };
    for (const Case& c : cases) {
        Mesh mesh = quad();
        // A fresh renderer for each case, so that its upload count starts from nothing.
        MeshRenderer drawer;
        gl->beginFrame();
        drawer.draw(mesh, mat4(1.0f));
        drawer.draw(mesh, mat4(1.0f));
        // The same corners written again are no change either.
        mesh.setTexCoords({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        drawer.draw(mesh, mat4(1.0f));
        expectQuarters(*gl, {kMagenta, kMagenta, kMagenta}, c.what);
        EXPECT_EQ(drawer.uploadCount(), 1u) << c.what;

        c.change(mesh);
        gl->beginFrame();
        drawer.draw(mesh, mat4(1.0f));
        expectQuarters(*gl, c.after, c.what);
        EXPECT_EQ(drawer.uploadCount(), 2u) << c.what;
    }
}

TEST_F(MeshRendererTest, IndicesChangedPastTheVerticesDrawNothingUntilMended) {
    Mesh mesh = quad();
    renderer.draw(mesh, mat4(1.0f));
    // The earlier draw left good buffers behind. An all-black picture shows that neither those nor
    // the still valid second triangle is drawn.
    mesh.setIndices({0, 1, 4, 0, 2, 3});
    gl->beginFrame();
    renderer.draw(mesh, mat4(1.0f));
    expectQuarters(*gl, {kBlack, kBlack, kBlack}, "out of range");
    mesh.setIndices({0, 1, 2});
    gl->beginFrame();
    renderer.draw(mesh, mat4(1.0f));
    expectQuarters(*gl, {kMagenta, kBlack, kBlack}, "mended");
}

TEST_F(MeshRendererTest, AMeshBuiltWhereADrawnOneWasFreedIsUploaded) {
    std::optional<Mesh> slot(quad(-1, -1, 0, 1));
    renderer.draw(*slot, mat4(1.0f));
    const Mesh* first = &*slot;
    slot.reset();
    // The new mesh takes the freed one's address, which the ASSERT confirms, and has the same
    // number of vertices. A renderer that knew its meshes by address alone would take it for
    // unchanged and draw the left half again.
    slot.emplace(quad(0, -1, 1, 1));
    ASSERT_EQ(&*slot, first);
    gl->beginFrame();
    renderer.draw(*slot, mat4(1.0f));
    expectQuarters(*gl, {kMagenta, kBlack, kBlack}, "right half");
}

TEST_F(MeshRendererTest, ScreenMatrixResolutionAndTimeUniforms) {
    // MSCREEN is the fixed overhead ortho view (x -11..11) times view and model.
    const std::string text =
        "<pass><vert>layout(location = 0) in vec3 p; uniform mat4 MSCREEN; void main() { gl_Position = MSCREEN * "
        "vec4(p, 1.0); }</vert><frag>uniform vec2 RESOLUTION; uniform float TIME; out vec4 color; void main() { "
        "color = vec4(RESOLUTION.x / 600.0, RESOLUTION.y / 720.0, step(0.001, TIME), 1.0); }</frag></pass>";
    Material screen = material("screen.dsh", text);
    ASSERT_NE(screen.shader->pass(0)->locScreen, -1);
    Mesh mesh = quad(-11, -5.5f, 0, 9.5f, -1);
    mesh.setMaterialObject(&screen);
    // TIME follows the program's clock: a fixed one keeps the test independent of when it runs.
    struct FixedClock : FrameClock {
        uint32_t ticks() override { return 5000; }
    } clock;
    FrameClock::setProgramClock(&clock);
    renderer.draw(mesh, mat4(1.0f));
    // Cleared straight after the draw, before an ASSERT can return while the program still points
    // at this local clock.
    FrameClock::setProgramClock(nullptr);
    const GraphicsContext& g = gl->graphics();
    ASSERT_EQ(g.renderWidth, 600u);
    ASSERT_EQ(g.renderHeight, 360u);
    // Red is 600 / 600, green 360 / 720 or 128, and blue is 1 once TIME reaches 0.001. The quad
    // ends at x 0, the middle of the view, so the right half stays black.
    EXPECT_EQ(gl->readPixel(16, 32), (Rgba{255, 128, 255, 255}));
    EXPECT_EQ(gl->readPixel(48, 32), kBlack);
}
