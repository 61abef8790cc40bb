/*
 * Configures FXStrikeEntity with a 1.0 box, zero damage and force 1.5.
 */
#include "FXStrikeKey.h"

namespace {
const FXStrikeEntity::Look kLook{{1, 1, 1}, {0, 0, -1}, 0.5f, 0, 1.5f, "sfx/strike_key.wav", 1, 1};
}

FXStrikeKey::FXStrikeKey() : FXStrikeEntity(kLook) {}
