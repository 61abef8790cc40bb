/*
 * Stores joints in a flat list in which an index stands for a joint, and supplies the rotation and
 * easing helpers for clips.
 */
#include "Skeleton.h"
#include <algorithm>

glm::quat euler(float pitch, float yaw, float roll) {
    // The rightmost turn acts first: roll, then pitch, then yaw.
    return glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)) *
           glm::angleAxis(glm::radians(pitch), glm::vec3(1, 0, 0)) *
           glm::angleAxis(glm::radians(roll), glm::vec3(0, 0, 1));
}

int Skeleton::add(const std::string& name, int parent, glm::vec3 position) {
    joints_.push_back(ForgeJoint{name, parent, position});
    return int(joints_.size()) - 1;
}

int Skeleton::find(const std::string& name) const {
    for (size_t i = 0; i < joints_.size(); ++i)
        if (joints_[i].name == name)
            return int(i);
    return -1;
}

// Bind rotations are identity, so subtracting the parent's position is enough; a root keeps its
// own.
glm::vec3 Skeleton::localOffset(int joint) const {
    const ForgeJoint& j = joints_[size_t(joint)];
    return j.parent < 0 ? j.position : j.position - joints_[size_t(j.parent)].position;
}

float ease(float a, float b, float t) {
    float x = std::clamp((t - a) / (b - a), 0.0f, 1.0f);
    return x * x * (3.0f - 2.0f * x);
}

float blendTo(float from, float to, float t) {
    return from + (to - from) * t;
}
