#pragma once
#include "Transform.h"

constexpr int kJointNameSize = 16;

// Where a joint is in the last pose, in model space and engine axes (scale unused).
struct JointPose {
    Transform transform;
    char name[kJointNameSize] = {};
};
