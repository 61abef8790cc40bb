#include "PropLockDoor.h"

void PropLockDoor::loadModel() { Prop::loadModel("models/lockdoor.iqm", "models/lockdoor.png", 1.0f); }

void PropLockDoor::start() {
    PropDoor::start();
    // Without a key flag of its own the lock still holds: only the key opens it.
    if (!open) locked = true;
}
