/*
 * Acts as a door but returns to its starting position after each update.
 */
#include "PropGate.h"

void PropGate::loadModel() { Prop::loadModel("models/gate.iqm", "mats/woodboard.png", 1.0f); }

void PropGate::start() {
    PropDoor::start();
    home = position;
}

void PropGate::update(float dt) {
    PropDoor::update(dt);
    position = home;
}
