#pragma once
#include "render/Material.h"
#include "render/MathTypes.h"
#include <SDL.h>
#include <cstdint>
#include <epoxy/gl.h>
#include <memory>

// The window, the GL 3.3 core context and the off-screen render targets.
class GraphicsContext {
public:
    static constexpr uint32_t kInterfaceWidth = 600;
    static constexpr uint32_t kInterfaceHeight = 360;
    enum DepthMode : int32_t { kDepthSolid = 0, kDepthWire = 1, kDepthFlat = 2 };

    ~GraphicsContext();
    static GraphicsContext* instance();

    int32_t init(const char* title);
    void beginFrame();
    void updateCameraMatrices();
    void present();
    void setWindowSize(uint32_t width, uint32_t height);
    void setFullscreen(bool on);
    bool isFullscreen() const { return fullscreen; }
    void setDepthMode(int32_t mode);
    void setDrawTarget(int32_t target);
    void skipNextPresent() { skipPresent = true; }
    void blankFor(uint32_t milliseconds);
    // A post-processing mode composes the targets into the window; without one the
    // frame draws straight into the window.
    bool modeSelected() const;
    bool isOrthoMode() const;
    // The colour grading sent to the post-processing pass.
    void setGrade(float first, float contrastValue, float saturationValue);

    uint32_t renderWidth = kInterfaceWidth, renderHeight = kInterfaceHeight;
    uint32_t windowWidth = kInterfaceWidth, windowHeight = kInterfaceHeight;
    SDL_Window* window = nullptr;
    SDL_GLContext glContext = nullptr;
    bool fullscreen = false;
    GLuint vertexArray = 0;
    // Meshes without a material of their own draw magenta with these.
    Shader* errorProgram = nullptr;
    std::unique_ptr<Material> defaultMaterial;
    int32_t depthMode = kDepthSolid;
    bool skipPresent = false;
    int32_t targetScaling = 2;
    int32_t blankUntil = 0;
    GLuint framebuffer = 0;
    GLuint worldColour = 0;
    GLuint interfaceColour = 0;
    GLuint depthTexture = 0;
    GLuint quadPositions = 0, quadUVs = 0;
    uint16_t modeIndex = 0;
    uint16_t modeValue = 0;
    float fadeAngle = 0.0f, fadeAmount = 0.0f;
    float gradeFirst = 1.0f, contrast = 1.0f, saturation = 1.0f;
    mat4 uiMatrix{1.0f};
    mat4 viewMatrix{1.0f};
    mat4 projectionMatrix{1.0f};
    int32_t drawTarget = 0;

private:
    int32_t createRenderTargets();
    void deleteRenderTargets();
    void updateInterfaceMatrix();
};
