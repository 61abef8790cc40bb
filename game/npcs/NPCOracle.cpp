/*
 * Supplies voice and look only; NPCActor does the rest.
 */
#include "NPCOracle.h"

NPCOracle::NPCOracle() : NPCActor(kClassNumber) { setSound(kVoiceTalk, "sfx/vox-leader%d.wav", 2, 0.5f); }

void NPCOracle::loadModel() {
    loadLook("models/oracle.iqm", 0.34f, "models/oracle.png");
    Actor::loadModel();
}
