/*
 * Supplies a talking voice and a look, leaving behaviour to NPCActor.
 */
#include "NPCWoodsmith.h"

NPCWoodsmith::NPCWoodsmith() : NPCActor(kClassNumber) { setSound(kVoiceTalk, "sfx/vox-smith%d.wav", 3, 0.5f); }

void NPCWoodsmith::loadModel() {
    loadLook("models/woodsmith.iqm", 0.35f, "models/partymember.png");
    Actor::loadModel();
}
