/*
 * Starts with the same model, texture and scale as PickupSword.
 */
#include "PickupSwordVelmire.h"

void PickupSwordVelmire::start() { startPickup("models/swordsword.iqm", "models/sword.png", 0.3f); }
