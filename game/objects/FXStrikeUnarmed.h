#pragma once
#include "FXStrikeEntity.h"

// A blow with empty hands: a shove that does not hurt.
class FXStrikeUnarmed : public FXStrikeEntity {
public:
    FXStrikeUnarmed();
};
