// The commands of a map sequence that act on the world: jumps, items, the party,
// behaviours, music and the look of the game.
#include "MapSequence.h"
#include "SequenceHooks.h"
#include "actors/Actor.h"
#include "actors/ActorBehaviour.h"
#include "audio/MusicPlayer.h"
#include "behaviours/BlockBehaviour.h"
#include "behaviours/KillBehaviour.h"
#include "behaviours/TakeBehaviour.h"
#include "behaviours/WalkBehaviour.h"
#include "core/GraphicsContext.h"
#include "core/Log.h"
#include "core/NameHash.h"
#include "flow/OrvathGame.h"
#include "flow/Progress.h"
#include "flow/ProgressKeys.h"
#include "flow/Settings.h"
#include "world/MapPaths.h"
#include "world/OrvathGameScene.h"
#include "world/TileMap.h"
#include <algorithm>

namespace {
constexpr uint8_t kHideValue = 1;
// Item values count from the first map class that is no player.
constexpr int32_t kItemClassOffset = 2;

// The hook a command needs, or null after saying which one is missing.
template <typename Hook>
const Hook* hook(const Hook& h, const char* command) {
    // Looked up at each use, so an entry filled after the sequence started still counts.
    if (h) return &h;
    logMessage("Sequence: nothing carries out \"%s\" yet\n", command);
    return nullptr;
}
}  // namespace

// Commands that take effect at once return next(). Those that need time or an answer return end()
// with the state to wait in, and run() leaves its loop.
MapSequence::Outcome MapSequence::execute(const MapCommand& c) {
    switch (c.code) {
        case MapCommand::kIf:
            return map->hasFlag(c.argument) ? jump(c.value) : next();
        case MapCommand::kIfNot:
            return map->hasFlag(c.argument) ? next() : jump(c.value);
        case MapCommand::kIfChicken: {
            Actor* player = findPlayer();
            // The argument is the amount needed and the value is the object to jump to. Without a
            // living player the test fails.
            return player && player->chicken >= c.argument ? jump(c.value) : next();
        }
        case MapCommand::kThen: return jump(c.value);
        case MapCommand::kMap: return travel(c);
        case MapCommand::kActor:
            // An id that names no character leaves the subject as it was.
            if (const MapObject* o = findObject(c.value); isActorObject(o)) subjectObject = o;
            return next();
        case MapCommand::kGive: return give(c);
        case MapCommand::kSave: return save(c);
        case MapCommand::kUnsave: unsave(c); return next();
        case MapCommand::kParty: joinParty(); return next();
        case MapCommand::kUnparty: leaveParty(c); return next();
        case MapCommand::kTake: return startTake(c);
        case MapCommand::kTakeChicken: return takeChicken(c);
        case MapCommand::kKill: return startKill(c);
        case MapCommand::kWalk: return startWalk(c);
        case MapCommand::kPrompt: return prompt(c);
        case MapCommand::kDead:
            // Dying may start another sequence and stop this one; run() checks for that after each
            // command.
            if (Actor* a = subjectActor()) a->die();
            return next();
        case MapCommand::kBlock:
            // Pushed without await(), so the next command runs at once.
            if (Actor* a = subjectActor()) a->pushBehaviour(new BlockBehaviour(a), false);
            return next();
        case MapCommand::kFaction:
            // Works on any entity, not just actors. findPlayer() tests this mask, so the command
            // can also change who counts as the player.
            if (Entity* e = subject()) e->categoryMask = c.value;
            return next();
        case MapCommand::kHold:
            // Value 0 is class 2, value 3 is class 5.
            if (Actor* a = subjectActor()) a->setWeapon(uint32_t(c.value) + kItemClassOffset);
            return next();
        case MapCommand::kMusic: playMusic(c); return next();
        case MapCommand::kHide: hide(c); return next();
        case MapCommand::kRender: nextRenderMode(); return next();
        case MapCommand::kWay: pointTheWay(c); return next();
        // Read by doors, pushables, model props, the game scene and the flee behaviour.
        default: return next();
    }
}

MapSequence::Outcome MapSequence::travel(const MapCommand& c) {
    auto* scene = dynamic_cast<OrvathGameScene*>(map->scene);
    const char* name = mapString(c.value);
    // The sequence ends here even if the scene or the name is missing; later commands of the
    // object don't run.
    if (scene && name) scene->leaveMap(mapPath(name), 0);
    return end(kFinished);
}

MapSequence::Outcome MapSequence::give(const MapCommand& c) {
    Actor* player = findPlayer();
    // A subject is required although only the player is passed on.
    if (!subject() || !player) return next();
    const auto* announce = hook(sequenceHooks().announceItem, "give");
    if (!announce) return next();
    (*announce)(*player, uint32_t(c.value) + kItemClassOffset);
    // If announcing started another sequence, this one is already stopped and run() returns
    // kStopped in place of this state.
    return end(kWaitingForInterface);
}

MapSequence::Outcome MapSequence::takeChicken(const MapCommand& c) {
    if (Actor* player = findPlayer()) {
        // Computed as int so that taking more than there is gives 0: 3 less 5 would wrap to 254 in
        // a byte. The rest is then cut to what the cooler holds, so 10 less 2 with room for 5
        // leaves 5.
        int left = std::max(0, int(player->chicken) - int(c.value));
        player->chicken = uint8_t(std::min(left, coolerCapacity(player->eskyLevel)));
    }
    return next();
}

MapSequence::Outcome MapSequence::startKill(const MapCommand& c) {
    Actor* killer = subjectActor();
    if (!killer) return next();
    // Value 0 means the player; any other value is the id of the victim's map object.
    Actor* victim = c.value ? actorOf(c.value) : findPlayer();
    if (!victim) return next();
    killer->setTarget(victim);
    return await(*killer, new KillBehaviour(killer, victim));
}

MapSequence::Outcome MapSequence::startWalk(const MapCommand& c) {
    Actor* walker = subjectActor();
    // Looked up only when there is a walker, so the one test below covers both. The goal may be an
    // area as well as an object.
    MapObject* goal = walker ? findObject(c.value) : nullptr;
    if (!goal) return next();
    return await(*walker, new WalkBehaviour(walker, goal));
}

MapSequence::Outcome MapSequence::startTake(const MapCommand& c) {
    Actor* player = findPlayer();
    // The character named by the value acts here, not the subject.
    Actor* taker = player ? actorOf(c.value) : nullptr;
    if (!taker) return next();
    return await(*taker, new TakeBehaviour(taker, player));
}

// Takes over the behaviour in both cases: the actor gets it, or it is deleted here because a dead
// actor never receives it. kRunning makes run() return, and the tick resumes the sequence once the
// behaviour has finished. A dead actor ends the whole sequence for the commands that return this
// outcome directly.
MapSequence::Outcome MapSequence::await(Actor& actor, ActorBehaviour* behaviour) {
    if (actor.health == 0) {
        logMessage("Actor %s is dead\n", actor.name ? actor.name : "");
        delete behaviour;
        return end(kStopped);
    }
    waited = actor.pushBehaviour(behaviour, false);
    return end(kRunning);
}

void MapSequence::joinParty() {
    Actor* member = subjectActor();
    if (!member) return;
    if (const auto* add = hook(sequenceHooks().addMember, "party")) (*add)(*member);
}

void MapSequence::leaveParty(const MapCommand& c) {
    const MapObject* o = findObject(c.value);
    if (!isActorObject(o)) return;
    // Removal goes by class number, so the object's own entity need not exist.
    if (const auto* remove = hook(sequenceHooks().removeClass, "unparty")) (*remove)(o->classNumber());
}

void MapSequence::hide(const MapCommand& c) {
    MapEntity* e = subjectObject ? subjectObject->entity : nullptr;
    if (!isAlive(e)) return;
    const auto& member = sequenceHooks().isPartyMember;
    // Party members are neither hidden nor shown by this command. While the hook is empty, nobody
    // is exempt.
    if (member && member(e->classId)) return;
    // Value 1 hides and any other value shows again; activity and visibility change together.
    e->setActive(c.value != kHideValue);
    e->visible = c.value != kHideValue;
}

void MapSequence::playMusic(const MapCommand& c) {
    if (const char* cue = mapString(c.value)) MusicPlayer::get().play(cue);
}

void MapSequence::nextRenderMode() {
    GraphicsContext* graphics = GraphicsContext::instance();
    uint16_t modes = graphics ? graphics->modeCount() : 0;
    // Also keeps the modulo below from dividing by zero.
    if (!modes) return;
    uint8_t* s = settings();
    // Wraps to the first mode: with 3 modes, 2 becomes 0.
    s[kSettingsPostMode] = uint8_t((s[kSettingsPostMode] + 1) % modes);
    saveSettings();
    OrvathGame::instance().applySettings();
}

void MapSequence::pointTheWay(const MapCommand& c) {
    // Only the hash of the name is kept in the progress record.
    if (const char* name = mapString(c.value)) progress().setWayKey(nameHash(name));
}
