#include "NPCTimsmith.h"
#include "behaviours/FleeBehaviour.h"
#include "world/MapCommand.h"

std::function<bool(uint16_t)> NPCTimsmith::isPartyMember = [](uint16_t) { return false; };

NPCTimsmith::NPCTimsmith() : NPCActor(kClassNumber) { setSound(kVoiceTalk, "sfx/vox-black%d.wav", 2, 0.5f); }

void NPCTimsmith::start() {
    Actor::start();
    const MapCommand* flee = findCommand(MapCommand::kFlee);
    if (flee && !(isPartyMember && isPartyMember(kClassNumber))) pushBehaviour(new FleeBehaviour(this, flee->value), true);
}

void NPCTimsmith::loadModel() {
    loadLook("models/blacklord.iqm", 0.34f, "models/blacklord.png");
    Actor::loadModel();
}
