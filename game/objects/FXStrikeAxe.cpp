/*
 * Configures FXStrikeEntity with a 1.8 box, damage 2 and three sounds.
 */
#include "FXStrikeAxe.h"

namespace {
const FXStrikeEntity::Look kLook{{1.8f, 1.8f, 1.8f}, {0, 0, 0.5f}, 0.8f, 2, 1.2f, "sfx/straxe%d.wav", 3, 0.3f};
}

FXStrikeAxe::FXStrikeAxe() : FXStrikeEntity(kLook) {}
