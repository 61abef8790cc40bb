#pragma once
#include "IqmData.h"
#include "ModelReader.h"
#include <string>
#include <vector>

// Reads models and animations in the IQM version 2 format and skins on the processor.
class IqmReader : public ModelReader {
public:
    bool load(const char* path) override;
    // Takes the animations of a second file made for the same skeleton, in place of
    // those of the model file.
    bool loadAnimations(const char* path);
    void prepare() override {}
    void animate(Mesh& mesh, float time, const AnimationInfo* animation, const AnimationInfo* previousAnimation,
                 float blendWeight) override;
    uint16_t frameCount() const override { return data.frameCount(); }

    // The parsed file, for tools that report on it.
    const IqmData& fileData() const { return data; }

protected:
    void updateJoint(uint32_t index) override;

private:
    bool readFile(const char* path, bool animationsOnly, std::vector<uint8_t>& file, IqmHeader& header);

    IqmData data;
};
