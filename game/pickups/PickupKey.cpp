/*
 * Runs the common pickup start with the key model at full scale.
 */
#include "PickupKey.h"

void PickupKey::start() { startPickup("models/key.iqm", "models/key.png", 1.0f); }
