#include "ModelReader.h"
#include "core/NameHash.h"

namespace {
template <typename T>
const T* findByName(const std::vector<T>& items, const char* name) {
    uint16_t key = nameHash(name);
    for (const T& item : items)
        if (nameHash(item.name) == key) return &item;
    return nullptr;
}
}  // namespace

const AnimationInfo* ModelReader::findAnimation(const char* name) const { return findByName(animations, name); }

const JointPose* ModelReader::findJoint(const char* name) const { return findByName(joints, name); }

CacheMap<ModelReader>& modelReaderCache() {
    static CacheMap<ModelReader> cache(true);
    return cache;
}
