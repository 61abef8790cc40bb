/*
 * Runs the common pickup start with the fire model and texture.
 */
#include "PickupSwordFire.h"

void PickupSwordFire::start() { startPickup("models/swordfire.iqm", "models/swordfire.png", 0.3f); }
