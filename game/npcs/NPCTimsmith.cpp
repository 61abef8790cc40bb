/*
 * Adds fleeing to a townsperson when its map object carries the command, whose value is handed to
 * the behaviour.
 */
#include "NPCTimsmith.h"
#include "behaviours/FleeBehaviour.h"
#include "sequences/SequenceHooks.h"
#include "world/MapCommand.h"

NPCTimsmith::NPCTimsmith() : NPCActor(kClassNumber) { setSound(kVoiceTalk, "sfx/vox-black%d.wav", 2, 0.5f); }

void NPCTimsmith::start() {
    Actor::start();
    const MapCommand* flee = findCommand(MapCommand::kFlee);
    const auto& inParty = sequenceHooks().isPartyMember;
    // With no party hook installed he counts as outside the party and still flees.
    if (flee && !(inParty && inParty(kClassNumber))) pushBehaviour(new FleeBehaviour(this, flee->value), true);
}

void NPCTimsmith::loadModel() {
    loadLook("models/blacklord.iqm", 0.34f, "models/blacklord.png");
    Actor::loadModel();
}
