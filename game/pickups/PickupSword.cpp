/*
 * Runs the common pickup start with the sword model at scale 0.3.
 */
#include "PickupSword.h"

void PickupSword::start() { startPickup("models/swordsword.iqm", "models/sword.png", 0.3f); }
