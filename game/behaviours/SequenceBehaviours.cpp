/*
 * Fills the sequence hooks with factories, so the sequence code can create these behaviours
 * without knowing their classes. It has to run before a sequence uses a hook. The lambdas keep no
 * hold on what they make with new, so the caller must take ownership.
 */
#include "SequenceBehaviours.h"
#include "BlockBehaviour.h"
#include "KillBehaviour.h"
#include "TakeBehaviour.h"
#include "TalkBehaviour.h"
#include "WalkBehaviour.h"
#include "sequences/SequenceHooks.h"

void installSequenceBehaviours() {
    SequenceHooks& hooks = sequenceHooks();
    hooks.talk = [](Actor& actor, Actor* partner) -> ActorBehaviour* { return new TalkBehaviour(&actor, partner); };
    hooks.walk = [](Actor& actor, const MapObject& goal) -> ActorBehaviour* { return new WalkBehaviour(&actor, &goal); };
    hooks.kill = [](Actor& actor, Actor& victim) -> ActorBehaviour* { return new KillBehaviour(&actor, &victim); };
    hooks.take = [](Actor& actor, Actor& victim) -> ActorBehaviour* { return new TakeBehaviour(&actor, &victim); };
    hooks.block = [](Actor& actor) -> ActorBehaviour* { return new BlockBehaviour(&actor); };
}
