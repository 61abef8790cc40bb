#pragma once
#include "FXStrikeEntity.h"

// The blow of the axe: wider and harder than a sword's.
class FXStrikeAxe : public FXStrikeEntity {
public:
    FXStrikeAxe();
};
