#pragma once
#include "FXStrikeEntity.h"

// The blow of a sword.
class FXStrikeSword : public FXStrikeEntity {
public:
    FXStrikeSword();
};
