/*
 * Configures FXStrikeEntity with a 1.3 box, damage 1 and three sounds.
 */
#include "FXStrikeSword.h"

namespace {
const FXStrikeEntity::Look kLook{{1.3f, 1.3f, 1.3f}, {0, 0, 1}, 1, 1, 1, "sfx/strsw%d.wav", 3, 0.2f};
}

FXStrikeSword::FXStrikeSword() : FXStrikeEntity(kLook) {}
