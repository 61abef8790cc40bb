/*
 * Runs one model instance over a shared, cached reader: load fetches the reader or builds it, the
 * play functions choose animations, and advance moves the clock, works out the cross-fade weight
 * and has the reader pose this instance's mesh. draw then renders that mesh with the transform
 * applied, so a new pose shows only after advance. Both animations of a fade read the single clock
 * `time`. Animation pointers belong to the reader and are reset when load replaces it.
 */
#include "Model3D.h"
#include "IqmReader.h"
#include "core/Files.h"
#include "core/Log.h"
#include "core/NameHash.h"
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace {
// The clock counts frames ÷ 30.
constexpr float kClockRate = 0.033333335f;
}  // namespace

Model3D::~Model3D() { modelReaderCache().release(reader); }

bool Model3D::load(const char* file, float scale) { return load(file, file, scale); }

bool Model3D::load(const char* file, const char* animationFile, float scale) {
    // Stays 0 on every failing return, and the model is then left without a reader.
    loaded = 0;
    // Both names enter the key, so one model file used with two animation files gets two readers.
    // The sum wraps to 16 bits.
    key = uint16_t(nameHash(file) + nameHash(animationFile));
    format = hasExtension(file, "iqm") ? kIqm : kOtherFormat;
    transform.setUniformScale(scale);
    // The animations belong to the reader; none of the old one's may stay in use.
    modelReaderCache().release(reader);
    reader = {};
    animation = previousAnimation = nullptr;

    reader = modelReaderCache().get(key);
    if (!reader.valid()) {
        if (format != kIqm) {
            logMessage("Can't read file format: %s", file);
            return false;
        }
        auto* iqm = new IqmReader();
        std::string path = fullPath(file);
        if (!iqm->load(path.c_str())) {
            logMessage("Can't read model: %s\n", path.c_str());
            // The reader has not been added to the cache yet, so it is freed here.
            delete iqm;
            return false;
        }
        if (nameHash(animationFile) != nameHash(file)) iqm->loadAnimations(fullPath(animationFile).c_str());
        modelReaderCache().add(key, iqm);
        reader = modelReaderCache().get(key);
    }
    reader.instance->prepare();
    // A step of zero leaves the clock alone but poses the mesh, so it can be drawn before the
    // first real advance.
    advance(0.0f);
    loaded = 1;
    return true;
}

void Model3D::setMaterial(const char* textureName, const char* shaderName) {
    setMaterialHandle(getMaterial(textureName, shaderName));
}

void Model3D::setMaterialHandle(const MaterialHandle& handle) {
    material = handle;
    mesh.setMaterial(handle);
}

// The clock is not touched, so the new animation enters at the current `time`. A call during a
// fade drops the older animation and fades from the one that was fading in.
void Model3D::play(const AnimationInfo* next, float blendTime) {
    if (next == animation) return;
    previousAnimation = animation;
    animation = next;
    blendDuration = blendRemaining = blendTime;
}

// The speed changes even when `next` is already playing and the rest of the call does nothing.
void Model3D::play(const AnimationInfo* next, float blendTime, float newSpeed) {
    speed = newSpeed;
    play(next, blendTime);
}

void Model3D::playFrom(const AnimationInfo* next, float startTime) {
    // Asking for the running animation does not restart it; `startTime` is then ignored.
    if (next == animation) return;
    previousAnimation = animation;
    animation = next;
    blendDuration = blendRemaining = 0.0f;
    time = startTime;
}

void Model3D::playFrom(const AnimationInfo* next, float startTime, float newSpeed) {
    speed = newSpeed;
    playFrom(next, startTime);
}

const AnimationInfo* Model3D::findAnimation(const char* name) const {
    return reader.valid() ? reader.instance->findAnimation(name) : nullptr;
}

// The joint lives in the shared reader, so it shows the pose of whichever model animated that
// reader last. Read it after this model's own advance.
const JointPose* Model3D::findJoint(const char* name) const {
    return reader.valid() ? reader.instance->findJoint(name) : nullptr;
}

void Model3D::advance(float dt) {
    // At the default speed of 15, a dt of 0.1 adds 0.1 × 15 ÷ 30 = 0.05, which is one and a half
    // frames.
    time += dt * speed * kClockRate;
    if (!reader.valid()) return;
    // 1 shows only the previous animation, 0 only the current one.
    float weight = 0.0f;
    if (previousAnimation) {
        if (blendRemaining > 0.0f) blendRemaining = std::max(blendRemaining - dt, 0.0f);
        // With a blendTime of 0.2, a dt of 0.05 leaves 0.15 and a weight of 0.75. A duration of 0
        // divides by 1 instead, giving weight 0 rather than 0 ÷ 0.
        weight = blendRemaining / (blendDuration > 0.0f ? blendDuration : 1.0f);
    }
    reader.instance->animate(mesh, time, animation, previousAnimation, weight);
    if (weight == 0.0f) keepClockInRun();
}

void Model3D::keepClockInRun() {
    uint16_t frames = reader.instance->frameCount();
    if (frames == 0) return;
    // A 30-frame animation has length 1, so a clock of 1.25 wraps to 0.25 in a loop and stops at 1
    // in a one-shot. Counting at least one frame keeps fmod from dividing by zero.
    float length = float(animation ? std::max<uint16_t>(animation->frameCount, 1) : frames) * kClockRate;
    if (!animation || animation->loop)
        time = std::fmod(time, length);
    else
        time = std::min(time, length);
}

mat4 Model3D::attachmentMatrix(const JointPose& joint, bool keepScale) const {
    mat4 m = transform.matrix() * joint.transform.matrix();
    const vec3& s = transform.scale;
    // Scaling on the right divides the axes but not the translation: at model scale 2 the item
    // shrinks by half, yet stays at the scaled joint's position. A scale vector shorter than 0.001
    // is left in place, as its inverse would blow up.
    if (!keepScale && glm::dot(s, s) >= 0.001f * 0.001f) m = glm::scale(m, 1.0f / s);
    return m;
}

void Model3D::draw(const mat4& parentMatrix) { draw(renderer, parentMatrix); }

void Model3D::draw(MeshRenderer& withRenderer, const mat4& parentMatrix) {
    worldMatrix = parentMatrix * transform.matrix();
    withRenderer.draw(mesh, worldMatrix);
}
