/*
 * Runs the common pickup start with a model and texture of its own.
 */
#include "PickupSwordElectric.h"

void PickupSwordElectric::start() { startPickup("models/swordelectric.iqm", "models/swordelectric.png", 0.3f); }
