#pragma once
#include "PostMode.h"
#include "render/Material.h"
#include "render/MathTypes.h"
#include <SDL.h>
#include <cstdint>
#include <epoxy/gl.h>
#include <functional>
#include <memory>
#include <vector>

// The window, the GL 3.3 core context and the off-screen render targets.
class GraphicsContext {
public:
    static constexpr uint32_t kInterfaceWidth = 600;
    static constexpr uint32_t kInterfaceHeight = 360;
    enum DepthMode : int32_t { kDepthSolid = 0, kDepthWire = 1, kDepthFlat = 2 };

    ~GraphicsContext();
    static GraphicsContext* instance();

    int32_t init(const char* title);
    // The picture desktops show for the window (task bar, window switcher), from a PNG
    // in the data folder. Without it the window keeps the desktop's default.
    void setIcon(const char* path);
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

    // Post-processing: a selected mode composes the targets into the window; without
    // one the frame draws straight into the window.
    bool loadPostModes();
    void setPostValues();
    void drawPostPass();
    void setFade(float angle, float amount);
    void setGrade(float first, float contrastValue, float saturationValue);
    void setModeValue(uint16_t value) { modeValue = value; }
    void setModeIndex(uint16_t index) { modeIndex = index & 0xFF; }
    uint16_t getModeIndex() const { return modeIndex; }
    uint16_t modeCount() const { return uint16_t(modes.size()); }
    bool isModeSelectable(uint16_t index) const;
    // Mode 0 is never the flat overhead look, whatever the file says.
    bool isOrthoMode(uint16_t index) const;
    bool isOrthoMode() const { return isOrthoMode(modeIndex); }
    const PostMode* currentMode() const;
    bool modeSelected() const { return currentMode() != nullptr; }

    // Runs with the finished picture in the window's back buffer, just before it is shown.
    std::function<void()> presentHook;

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
    std::vector<PostMode> modes;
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
    bool modeHasOwnSize() const;
    vec2 postResolution(const PostMode& mode) const;

    bool postModesReported = false;
};
