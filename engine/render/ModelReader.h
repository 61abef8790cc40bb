#pragma once
#include "AnimationInfo.h"
#include "CacheMap.h"
#include "JointPose.h"
#include <cstdint>
#include <vector>

class Mesh;

// One loaded model file: geometry, skeleton and animations, shared by every model
// drawn from it through CacheMap<ModelReader>.
class ModelReader {
public:
    virtual bool load(const char* path) = 0;
    // Called when a model takes the reader into use; formats that keep no extra state
    // leave it empty.
    virtual void prepare() = 0;
    // Poses `mesh` at `time` seconds of `animation` (all frames when none), blended
    // with `previousAnimation` by `blendWeight` (1 = all previous).
    virtual void animate(Mesh& mesh, float time, const AnimationInfo* animation,
                         const AnimationInfo* previousAnimation, float blendWeight) = 0;
    virtual uint16_t frameCount() const { return 0; }
    virtual ~ModelReader() = default;

    // Lookups by name key; null when absent.
    const AnimationInfo* findAnimation(const char* name) const;
    // A joint found is followed from then on: it shows the last pose, and every later
    // animate keeps it up to date. The other joints are not posed, which spares the
    // work for the many joints no attachment asks for.
    const JointPose* findJoint(const char* name);

    std::vector<AnimationInfo> animations;
    std::vector<JointPose> joints;
    float unitScale = 1.0f;

protected:
    // Brings joints[index] to the last pose.
    virtual void updateJoint(uint32_t index) = 0;

    // Indices of the joints findJoint was asked for.
    std::vector<uint32_t> followedJoints;
};

// The process-wide readers, keyed by the pair of file names they were loaded from.
CacheMap<ModelReader>& modelReaderCache();
