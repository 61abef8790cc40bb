#pragma once
#include "Prop.h"
#include "world/MapStr.h"

// Any model a map names by its `model` and `texture` commands.
class ModelProp : public Prop {
public:
    static constexpr int32_t kClass = 63;

    ModelProp() : Prop(kClass) {}
    void start() override;

    MapPath modelPath;
    MapPath texturePath;

private:
    // The text of that command of the object, or null.
    const char* commandText(int32_t code) const;
};
