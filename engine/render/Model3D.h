#pragma once
#include "CacheMap.h"
#include "Material.h"
#include "Mesh.h"
#include "MeshRenderer.h"
#include "ModelReader.h"
#include "Transform.h"

using ModelReaderHandle = CacheHandle<ModelReader>;

// One drawable instance of a model file: its own posed mesh, transform, material and
// animation state over a reader shared through the model reader cache.
class Model3D {
public:
    enum Format : int32_t { kOtherFormat = 0, kIqm = 3 };

    Model3D() = default;
    // Renderer buffers and cache users are per instance; copies would share them.
    Model3D(const Model3D&) = delete;
    Model3D& operator=(const Model3D&) = delete;
    virtual ~Model3D();

    bool load(const char* file, float scale);
    // Animations come from `animationFile` when it names another file than `file`.
    bool load(const char* file, const char* animationFile, float scale);

    void setMaterial(const char* textureName, const char* shaderName);
    // Hands the caller's user of `handle` over to the model.
    void setMaterialHandle(const MaterialHandle& handle);

    // Cross-fades from the current animation over `blendTime` seconds; none plays all
    // frames of the file. Nothing happens when `animation` is already playing.
    void play(const AnimationInfo* animation, float blendTime);
    void play(const AnimationInfo* animation, float blendTime, float newSpeed);
    // Switches at once and sets the clock to `startTime`.
    void playFrom(const AnimationInfo* animation, float startTime);
    void playFrom(const AnimationInfo* animation, float startTime, float newSpeed);

    const AnimationInfo* findAnimation(const char* name) const;
    const JointPose* findJoint(const char* name) const;

    void advance(float dt);
    // Model matrix of an item held at `joint`; without keepScale the item keeps its own
    // size whatever the model's scale.
    mat4 attachmentMatrix(const JointPose& joint, bool keepScale) const;

    void draw(const mat4& parentMatrix);
    void draw(MeshRenderer& withRenderer, const mat4& parentMatrix);

    Mesh mesh;
    MeshRenderer renderer;
    ModelReaderHandle reader;
    MaterialHandle material;
    const AnimationInfo* animation = nullptr;
    const AnimationInfo* previousAnimation = nullptr;
    int32_t format = kOtherFormat;
    float blendDuration = 0.0f;
    float blendRemaining = 0.0f;
    uint8_t loaded = 0;
    Transform transform;
    mat4 worldMatrix{1.0f};
    float speed = 15.0f;
    float time = 0.0f;  // frames ÷ 30
    uint16_t key = 0;

private:
    // Keeps the clock within one run of the current animation, where its pose does not
    // change and its precision stays: a loop (or all frames, without an animation) wraps
    // at its length; a one-shot stops at its end, where its last frame holds for good.
    // Not during a cross-fade, whose previous animation reads the same clock.
    void keepClockInRun();
};
