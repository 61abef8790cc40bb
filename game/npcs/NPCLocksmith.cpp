/*
 * Supplies a talking voice and a look, leaving behaviour to NPCActor.
 */
#include "NPCLocksmith.h"

NPCLocksmith::NPCLocksmith() : NPCActor(kClassNumber) { setSound(kVoiceTalk, "sfx/vox-smith%d.wav", 3, 0.5f); }

void NPCLocksmith::loadModel() {
    loadLook("models/locksmith.iqm", 0.33f, "models/partymember.png");
    Actor::loadModel();
}
