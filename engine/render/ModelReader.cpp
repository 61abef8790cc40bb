/*
 * Looks up animations and joints by name hash and holds the process-wide reader cache.
 */
#include "ModelReader.h"
#include "core/NameHash.h"
#include <algorithm>

namespace {
template <typename T>
const T* findByName(const std::vector<T>& items, const char* name) {
    // Names are compared by 16-bit hash, so the first item with an equal hash wins.
    uint16_t key = nameHash(name);
    for (const T& item : items)
        if (nameHash(item.name) == key) return &item;
    return nullptr;
}
}  // namespace

const AnimationInfo* ModelReader::findAnimation(const char* name) const { return findByName(animations, name); }

const JointPose* ModelReader::findJoint(const char* name) {
    const JointPose* joint = findByName(joints, name);
    if (!joint) return nullptr;
    auto index = uint32_t(joint - joints.data());
    // Each index is listed once, however often the joint is asked for.
    if (std::find(followedJoints.begin(), followedJoints.end(), index) == followedJoints.end()) {
        followedJoints.push_back(index);
        // Earlier animate calls skipped this joint, so it is posed now.
        updateJoint(index);
    }
    return joint;
}

CacheMap<ModelReader>& modelReaderCache() {
    static CacheMap<ModelReader> cache(true);
    return cache;
}
