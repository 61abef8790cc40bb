/*
 * Fills the sequence hooks with lambdas that look up the party when they are called, not when they
 * are linked. An actor that is not a Player gets no item announcement.
 */
#include "SequenceLinks.h"
#include "Party.h"
#include "Player.h"
#include "sequences/SequenceHooks.h"

void linkPlayerToSequences() {
    SequenceHooks& hooks = sequenceHooks();
    hooks.announceItem = [](Actor& player, uint32_t classNumber) {
        if (auto* p = dynamic_cast<Player*>(&player)) p->announceItem(classNumber);
    };
    hooks.addMember = [](Actor& member) { return party().addMember(&member); };
    hooks.removeClass = [](int32_t classNumber) { return party().removeClass(classNumber); };
    hooks.isPartyMember = [](int32_t classNumber) { return party().isPartyMember(uint16_t(classNumber)); };
}
