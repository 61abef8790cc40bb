/*
 * Retires the pickup when the stored cooler level is already full or this object's nameKey flag is
 * set; otherwise loads the model.
 */
#include "PickupCooler.h"
#include "flow/Progress.h"
#include "flow/ProgressKeys.h"
#include "world/MapObject.h"

void PickupCooler::start() {
    int capacity = coolerCapacity(progress().inventory[Progress::kCoolerLevelByte]);
    if (capacity >= kFullCoolerCapacity || progress().hasFlag(mapObject->nameKey)) {
        retire();
        return;
    }
    startPickup("models/cooler.iqm", "models/cooler.png", 0.4f);
}
