// fuzz-sources: engine/render/IqmData.cpp engine/render/Matrix3x4.cpp
#include "render/IqmData.h"
#include <cstring>
#include <vector>

// Model files come from outside: no count or offset in them may lead a read or a pose
// outside the buffer. The input is a whole file whose size word is taken as given by
// the buffer, as the reader does once it has buffered a file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < kIqmHeaderSize || size > kIqmMaxFileSize) return 0;
    std::vector<uint8_t> file(data, data + size);
    IqmHeader header = IqmData::readHeader(file.data());
    header.filesize = uint32_t(size);

    IqmData model;
    std::vector<JointPose> joints;
    std::vector<AnimationInfo> animations;
    model.readGeometry(file, header, 1.0f, joints);
    if (!model.readAnimations(file, header, animations)) return 0;
    const AnimationInfo* previous = nullptr;
    for (AnimationInfo& animation : animations) {
        for (float time : {0.0f, 0.51f, 7.3f}) model.pose(time, &animation, previous, 0.5f, 1.0f, joints);
        animation.loop = 1;
        model.pose(100.0f, &animation, previous, 0.25f, 1.0f, joints);
        previous = &animation;
    }
    model.pose(-3.0f, nullptr, previous, 1.0f, 1.0f, joints);
    return 0;
}
