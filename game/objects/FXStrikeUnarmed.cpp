/*
 * Configures FXStrikeEntity with a 0.7 box, zero damage and force 0.8.
 */
#include "FXStrikeUnarmed.h"

namespace {
const FXStrikeEntity::Look kLook{{0.7f, 0.7f, 0.7f}, {0, 0, -1}, 0.5f, 0, 0.8f, "sfx/strike_key.wav", 1, 1};
}

FXStrikeUnarmed::FXStrikeUnarmed() : FXStrikeEntity(kLook) {}
