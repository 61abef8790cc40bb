/*
 * Opens the window with its GL 3.3 core context and carries each frame from clearing to the buffer
 * swap. After init, a frame runs beginFrame, then the drawing, then present. With a post mode
 * selected, drawing goes into an off-screen framebuffer with a world and an interface colour
 * texture, which present composes into the window; otherwise it goes straight to the window. A new
 * window size is only stored when it arrives, and beginFrame rebuilds the targets from it.
 */
#include "GraphicsContext.h"
#include "Files.h"
#include "Log.h"
#include "FrameClock.h"
#include "render/Camera.h"
#include "render/ShaderTable.h"
#include <SDL_image.h>
#include <glm/gtc/matrix_transform.hpp>

namespace {
// The first context to run init registers here, and only that one clears it again on destruction.
GraphicsContext* contextInstance = nullptr;

// The full-window quad as two triangles, in texture space.
const GLfloat kQuadUVs[12] = {0, 0, 1, 0, 0, 1, 0, 1, 1, 0, 1, 1};
// The order gives each target its draw buffer index: 0 is the world, 1 the interface. The clears
// in beginFrame count on it.
const GLenum kBothTargets[] = {GL_COLOR_ATTACHMENT0, GL_COLOR_ATTACHMENT1};

// Leaves the new texture bound. The minifying filter has to be set because GL's default expects
// mipmaps, which these textures don't have, and sampling them would then fail.
GLuint makeTargetTexture(GLenum internal, GLenum format, GLenum type, GLint mag, uint32_t w, uint32_t h) {
    GLuint tex = 0;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    glTexImage2D(GL_TEXTURE_2D, 0, GLint(internal), GLsizei(w), GLsizei(h), 0, format, type, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return tex;
}
}  // namespace

GraphicsContext* GraphicsContext::instance() { return contextInstance; }

// GL objects can only be deleted while their context lives, so the targets go first, then the
// context, then the window. Message boxes lose their parent because that window no longer exists.
GraphicsContext::~GraphicsContext() {
    if (contextInstance == this) contextInstance = nullptr;
    if (glContext) {
        deleteRenderTargets();
        SDL_GL_DeleteContext(glContext);
    }
    if (window) SDL_DestroyWindow(window);
    setMessageBoxParent(nullptr);
}

// Returns 0 on success and 1 on failure. The instance is registered before the first step that can
// fail.
int32_t GraphicsContext::init(const char* title) {
    if (!contextInstance) contextInstance = this;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        criticalError("Unable to initialise video: %s", SDL_GetError());
        return 1;
    }
    trace("Creating graphics context...\n");
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);

    renderWidth = windowWidth = kInterfaceWidth;
    renderHeight = windowHeight = kInterfaceHeight;
    window = SDL_CreateWindow(title, 100, 100, int(kInterfaceWidth), int(kInterfaceHeight),
                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (!window) {
        criticalError("Window unable to open: %s", SDL_GetError());
        return 1;
    }
    setMessageBoxParent(window);
    glContext = SDL_GL_CreateContext(window);
    if (!glContext) {
        criticalError("OpenGL context could not be created! SDL Error: %s", SDL_GetError());
        return 1;
    }
    int version = epoxy_gl_version();
    if (version <= 0) {
        criticalError("OpenGL failed to initialize.\n");
        return 1;
    }
    // Epoxy reports the version as ten times the major number plus the minor: 3.3 is 33, and 3.2
    // gives 32 and is refused.
    if (version < 33) {
        criticalError("OpenGL %d.%d not supported - update your drivers.\n", 3, 3);
        return 1;
    }
    trace("OpenGL %s initialised with GLSL %s\n", (const char*)glGetString(GL_VERSION),
          (const char*)glGetString(GL_SHADING_LANGUAGE_VERSION));
    if (SDL_GL_SetSwapInterval(1) != 0)
        logMessage("Warning: Unable to set VSync! SDL Error: %s\n", SDL_GetError());
    trace("Graphics context created.\n");

    beginFrame();
    setFade(0.0f, 0.0f);
    setGrade(1.0f, 1.0f, 1.0f);
    if (!loadDefaultShaders()) return 1;
    // The core profile has no default vertex array, and drawing without a bound one is an error.
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    errorProgram = &defaultShader(0);
    defaultMaterial = std::make_unique<Material>();
    defaultMaterial->setShaderObject(errorProgram);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_BLEND);
    // Alpha adds up as coverage, so the interface target holds colour over transparent
    // black that the post pass can lay over the world.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    createRenderTargets();
    return 0;
}

void GraphicsContext::setIcon(const char* path) {
    if (!window) return;
    SDL_Surface* icon = IMG_Load(fullPath(path).c_str());
    if (!icon) {
        logMessage("Couldn't load the window icon %s: %s\n", path, IMG_GetError());
        return;
    }
    // SDL copies the picture, so the surface can be freed straight away.
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

// May run at any time while the context is current, even twice: GL ignores the name 0, and every
// name is set back to 0 here. beginFrame also takes a zero framebuffer to mean there are no
// targets to rebuild.
void GraphicsContext::deleteRenderTargets() {
    if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    GLuint textures[] = {worldColour, interfaceColour, depthTexture};
    glDeleteTextures(3, textures);
    GLuint buffers[] = {quadPositions, quadUVs};
    glDeleteBuffers(2, buffers);
    framebuffer = worldColour = interfaceColour = depthTexture = quadPositions = quadUVs = 0;
}

// Drops the old targets, builds new ones at the render size and reloads the post modes. Returns 1
// if the framebuffer is incomplete or the modes fail to load.
int32_t GraphicsContext::createRenderTargets() {
    deleteRenderTargets();
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    GLint mag = targetScaling == 0 ? GL_NEAREST : GL_LINEAR;
    worldColour = makeTargetTexture(GL_RGBA, GL_RGBA, GL_UNSIGNED_BYTE, mag, renderWidth, renderHeight);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, worldColour, 0);
    interfaceColour = makeTargetTexture(GL_RGBA, GL_RGBA, GL_UNSIGNED_BYTE, mag, renderWidth, renderHeight);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT1, GL_TEXTURE_2D, interfaceColour, 0);
    depthTexture = makeTargetTexture(GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_FLOAT, GL_LINEAR,
                                     renderWidth, renderHeight);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depthTexture, 0);
    glDrawBuffers(2, kBothTargets);
    // The check looks at the bound framebuffer, so it comes before the window's is bound again.
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (!modeSelected()) glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        criticalError("Cannot generate render buffers\n");
        return 1;
    }
    glGenBuffers(1, &quadPositions);
    glGenBuffers(1, &quadUVs);
    glBindBuffer(GL_ARRAY_BUFFER, quadUVs);
    glBufferData(GL_ARRAY_BUFFER, sizeof kQuadUVs, kQuadUVs, GL_STATIC_DRAW);
    bool loaded = loadPostModes();
    // Every resize re-reads the modes; one box about the same failure is enough.
    bool report = !postModesReported;
    // The old flag is read first, then replaced. A successful load clears it, so a later failure
    // gets a box of its own.
    postModesReported = !loaded || !modes[0].program;
    if (!loaded) {
        if (report) criticalError("Post-processing shaders weren't loaded.\n");
        return 1;
    }
    if (!modes[0].program) {
        if (report) criticalError("Post-processing shader did not load.\n");
        return 1;
    }
    return 0;
}

void GraphicsContext::beginFrame() {
    if (!glContext) return;
    uint32_t oldWidth = renderWidth, oldHeight = renderHeight;
    // glClear obeys the depth mask; if the last draw left it off, the depth buffer would keep the
    // old frame.
    glDepthMask(GL_TRUE);
    if (modeSelected()) setPostValues();
    // The targets follow the window with or without a mode, so the world's projection
    // always has the shape of what it is drawn into.
    if (targetScaling == 2) {
        renderWidth = windowWidth;
        renderHeight = windowHeight;
    }
    if ((oldWidth != renderWidth || oldHeight != renderHeight) && framebuffer) createRenderTargets();
    // Asked again because createRenderTargets reloads the modes, which can change the answer.
    bool post = modeSelected();
    glBindFramebuffer(GL_FRAMEBUFFER, post ? framebuffer : 0);
    glViewport(0, 0, GLsizei(renderWidth), GLsizei(renderHeight));
    Camera* camera = Camera::active();
    vec3 clear = camera ? camera->clearColour : vec3(0.0f);
    glClearColor(clear.r, clear.g, clear.b, 0.0f);
    if (post) {
        // Both targets every frame, so a frame without interface layers shows no stale
        // interface; the interface starts transparent black, the world in the sky colour.
        const GLfloat sky[4] = {clear.r, clear.g, clear.b, 0.0f};
        const GLfloat transparent[4] = {0.0f, 0.0f, 0.0f, 0.0f};
        // setDrawTarget leaves a single buffer selected, so both must be enabled again before
        // clearing by index.
        glDrawBuffers(2, kBothTargets);
        glClearBufferfv(GL_COLOR, 0, sky);
        glClearBufferfv(GL_COLOR, 1, transparent);
        glClear(GL_DEPTH_BUFFER_BIT);
    } else {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    setDepthMode(kDepthSolid);
    updateInterfaceMatrix();
    setDrawTarget(0);
}

// Fits the 600 by 360 interface into the window, centred and undistorted, with y pointing down. In
// a 1200 by 360 window kx is 0.5 and ky is 1, so sx is 0.5 and tx is 300: x = 0 lands on pixel 300
// and x = 600 on pixel 900.
void GraphicsContext::updateInterfaceMatrix() {
    float sx = 1, sy = 1, tx = 0, ty = 0;
    float kx = float(kInterfaceWidth) / float(windowWidth);
    float ky = float(kInterfaceHeight) / float(windowHeight);
    // A mode of its own size shapes the picture in its program; the interface then
    // fills the targets.
    if (!modeHasOwnSize()) {
        if (ky > kx) {
            tx = (float(windowWidth) * ky - float(kInterfaceWidth)) * 0.5f;
            sx = kx / ky;
        } else {
            ty = (float(windowHeight) * kx - float(kInterfaceHeight)) * 0.5f;
            sy = ky / kx;
        }
    }
    uiMatrix = glm::ortho(0.0f, float(kInterfaceWidth), 0.0f, float(kInterfaceHeight), 0.0f, 100.0f) *
               glm::scale(mat4(1.0f), vec3(sx, -sy, 1.0f)) *
               glm::translate(mat4(1.0f), vec3(tx, -float(kInterfaceHeight) - ty, -99.0f));
}

// Call after beginFrame, which settles the render size used for the aspect ratio. Without an
// active camera both matrices keep their last values.
void GraphicsContext::updateCameraMatrices() {
    Camera* camera = Camera::active();
    if (!camera) return;
    projectionMatrix = glm::perspective(glm::radians(camera->fov), float(renderWidth) / float(renderHeight), 0.1f,
                                        1000.0f);
    viewMatrix = camera->viewMatrix();
}

void GraphicsContext::present() {
    if (!glContext) return;
    // Skips one present only: no post pass, no hook and no swap, so the window keeps showing the
    // previous picture.
    if (skipPresent) {
        skipPresent = false;
        return;
    }
    // Starting the frame over wipes what was drawn, leaving just the clear colours to be shown.
    if (int32_t(FrameClock::programTicks()) < blankUntil) beginFrame();
    if (modeSelected() && depthMode != kDepthWire) drawPostPass();
    if (presentHook) presentHook();
    SDL_GL_SwapWindow(window);
}

// Touches no GL state; beginFrame picks the size up when targetScaling is 2.
void GraphicsContext::setWindowSize(uint32_t width, uint32_t height) {
    windowWidth = width;
    windowHeight = height;
}

void GraphicsContext::setFullscreen(bool on) {
    fullscreen = on;
    if (!window) return;
    if (on) {
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
        SDL_ShowCursor(SDL_DISABLE);
    } else {
        // Only the way back to a window asks SDL for the resulting size and stores it.
        SDL_SetWindowFullscreen(window, 0);
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        setWindowSize(uint32_t(w), uint32_t(h));
        SDL_ShowCursor(SDL_ENABLE);
    }
}

// The stored mode stands for the GL state, so polygon mode and depth test should change only
// through here; otherwise the early return skips a needed switch.
void GraphicsContext::setDepthMode(int32_t mode) {
    if (mode == depthMode) return;
    depthMode = mode;
    if (!glContext) return;
    glPolygonMode(GL_FRONT_AND_BACK, mode == kDepthWire ? GL_LINE : GL_FILL);
    if (mode == kDepthSolid)
        glEnable(GL_DEPTH_TEST);
    else
        glDisable(GL_DEPTH_TEST);
}

// Without a mode the window's own framebuffer is bound, which has no colour attachments to select,
// so the call does nothing. Any target other than 0 means the interface.
void GraphicsContext::setDrawTarget(int32_t target) {
    if (!modeSelected()) return;
    drawTarget = target;
    glDrawBuffer(target == 0 ? GL_COLOR_ATTACHMENT0 : GL_COLOR_ATTACHMENT1);
}

// Stores an end time, not a duration: 200 ms asked at tick 5000 blanks up to tick 5199. A second
// call replaces the first, even with an earlier end.
void GraphicsContext::blankFor(uint32_t milliseconds) {
    blankUntil = int32_t(FrameClock::programTicks() + milliseconds);
}
