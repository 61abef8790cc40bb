/*
 * Runs the common pickup start with the dress model at full scale.
 */
#include "PickupDress.h"

void PickupDress::start() { startPickup("models/dress.iqm", "models/temptress.png", 1.0f); }
