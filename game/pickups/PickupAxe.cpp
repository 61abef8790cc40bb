/*
 * Runs the common pickup start with the axe model at scale 0.3.
 */
#include "PickupAxe.h"

void PickupAxe::start() { startPickup("models/swordaxe.iqm", "models/sword.png", 0.3f); }
