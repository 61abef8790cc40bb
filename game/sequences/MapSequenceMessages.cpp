// The commands of a map sequence that talk to the player: messages, prompts and the
// progress flags behind missions and the ending.
#include "MapSequence.h"
#include "actors/Actor.h"
#include "actors/ActorBehaviour.h"
#include "audio/MusicPlayer.h"
#include "behaviours/TalkBehaviour.h"
#include "core/Log.h"
#include "core/NameHash.h"
#include "flow/GameService.h"
#include "flow/GameUI.h"
#include "flow/Missions.h"
#include "flow/Progress.h"
#include "flow/SaveSlots.h"
#include "world/MapClasses.h"
#include "world/TileMap.h"

namespace {
constexpr float kMessageTime = 3.0f;
constexpr const char* kEnding = "ending";
constexpr const char* kBeatenAgain = "You got him again!";
}  // namespace

// A message that can't be shown never holds up the sequence.
MapSequence::Outcome MapSequence::say(const MapCommand& c, bool last) {
    if (!showMessage(c, GameUI::kStyleSay)) return next();
    bool waits = converse();
    // The last message of an object doesn't wait: the sequence finishes while the text is still on
    // screen. A dead speaker doesn't wait either, but the commands after it still run.
    if (last || !waits) return next();
    return end(kWaitingForInterface);
}

// The value picks the text and the argument is the object to jump to on yes. Unlike say(), this
// waits even as the last command or with a dead speaker, because resume() needs the answer.
MapSequence::Outcome MapSequence::prompt(const MapCommand& c) {
    if (!showMessage(c, GameUI::kStyleQuestion)) return next();
    converse();
    promptShown = true;
    promptTarget = c.argument;
    return end(kWaitingForInterface);
}

bool MapSequence::showMessage(const MapCommand& c, uint8_t style) {
    GameUI* hud = GameUI::instance();
    if (!hud) {
        logMessage("Couldn't get UI on %s\n", objectName());
        return false;
    }
    // An index past the table is treated like an empty text.
    const char* text = c.value < map->data.messages.size() ? map->data.messages[c.value].str() : nullptr;
    if (!text || !text[0]) {
        logMessage("Couldn't find message %i on %s\n", c.value, objectName());
        return false;
    }
    // Signs and scrolls know from this that they have been read.
    map->setFlag(current->id, true);
    MapEntity* speaker = subjectObject ? subjectObject->entity : nullptr;
    // Only a model gives a title; without one the text appears as a plain message.
    const char* title = subjectObject && subjectObject->kind == MapObject::kModel ? subjectObject->name.str() : nullptr;
    if (!title) {
        hud->showMessage(text, kMessageTime, style);
    } else if (speaker && (speaker->classId == MapClasses::kScroll || speaker->classId == MapClasses::kSign)) {
        hud->showBanner(title, text, kMessageTime, style);
    } else {
        hud->showDialogue(title, text, kMessageTime, style);
        // The voice is for dialogue only, and only when the speaker is an actor.
        if (Actor* a = asActor(speaker)) a->playSound(Actor::kVoiceTalk);
    }
    return true;
}

bool MapSequence::converse() {
    Actor* speaker = subjectActor();
    // True without a speaker or a player too: there is no one to animate, but the message still
    // has to be dismissed.
    if (!speaker) return true;
    // The one talked to before goes back to what it was doing.
    if (Actor* previous = conversationActor.live(); previous && isActor(previous))
        if (std::shared_ptr<ActorBehaviour> talk = conversation.lock()) talk->finish();
    // Cleared before the new talk is pushed, so a speaker found dead leaves nothing to finish next
    // time.
    conversation.reset();
    Actor* player = findPlayer();
    if (!player) return true;
    conversationActor = speaker;
    if (await(*speaker, new TalkBehaviour(speaker, player)).state == kStopped) return false;
    // await() leaves the talk in waited, which the next resume() clears; this second reference
    // lets the next speaker end it.
    conversation = waited;
    return true;
}

MapSequence::Outcome MapSequence::save(const MapCommand& c) {
    const char* name = mapString(c.value);
    if (!name) return next();
    Progress& p = progress();
    // Read before completeMission() can change it; the ending below needs to know whether it had
    // been reached earlier.
    MissionStatus before = missionStatus(name);
    bool announced = false;
    // Mission, save and music happen only the first time. The achievement and the load flags below
    // are handled on every run.
    if (!p.hasFlag(name)) {
        announced = before == kMissionOpen && completeMission(name);
        p.setFlag(name, true);
        saveGame();
        MusicPlayer& music = MusicPlayer::get();
        if (music.findCue(name)) music.play(name);
    }
    gameService().unlockAchievement(name);
    map->updateLoadFlags();
    if (nameHash(name) == nameHash(kEnding)) {
        // From here resume() closes the game instead of running commands, so the ending waits for
        // the player even if no message was put up.
        ending = true;
        MusicPlayer::get().stopAll();
        if (before == kMissionDone)
            if (GameUI* hud = GameUI::instance()) hud->showMessage(kBeatenAgain, kMessageTime, GameUI::kStyleSay);
        return end(kWaitingForInterface);
    }
    // A mission completed just now holds the sequence until the player has dismissed its
    // announcement.
    return announced ? end(kWaitingForInterface) : next();
}

void MapSequence::unsave(const MapCommand& c) {
    const char* name = mapString(c.value);
    // The game is saved only if the flag was set; the load flags are refreshed regardless.
    if (name && progress().hasFlag(name)) {
        progress().setFlag(name, false);
        saveGame();
    }
    map->updateLoadFlags();
}
