/*
 * Supplies the gate's model through the override that PropDoor::start calls.
 */
#include "PropBlackGate.h"

void PropBlackGate::loadModel() { Prop::loadModel("models/gatebk.iqm", "mats/blackrock.png", 1.0f); }
