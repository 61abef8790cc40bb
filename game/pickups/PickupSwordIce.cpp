/*
 * Shares the fire sword's model and differs by its ice texture.
 */
#include "PickupSwordIce.h"

void PickupSwordIce::start() { startPickup("models/swordfire.iqm", "models/swordice.png", 0.3f); }
