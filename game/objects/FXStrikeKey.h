#pragma once
#include "FXStrikeEntity.h"

// A blow with the key in hand: it pushes but does not hurt.
class FXStrikeKey : public FXStrikeEntity {
public:
    FXStrikeKey();
};
