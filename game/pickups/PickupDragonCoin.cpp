/*
 * Loads the coin, then retires it if its nameKey flag is set.
 */
#include "PickupDragonCoin.h"
#include "flow/Progress.h"
#include "world/MapObject.h"

void PickupDragonCoin::start() {
    startPickup("models/dragoncoin.iqm", "models/dragoncoin.png", 0.7f);
    if (progress().hasFlag(mapObject->nameKey)) retire();
}
