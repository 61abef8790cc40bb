/*
 * Interprets a map object's commands until one of them ends the run with a state. kRunning means a
 * behaviour is being waited for and the frame tick resumes; kWaitingForInterface leaves that to
 * the player. Either way resume() picks up at commandIndex of the current object, unless a prompt
 * was accepted, which jumps. A finished or stopped state is final.
 */
#include "MapSequence.h"
#include "actors/Actor.h"
#include "actors/ActorBehaviour.h"
#include "core/Log.h"
#include "flow/GameUI.h"
#include "flow/OrvathGame.h"
#include "flow/Progress.h"
#include "flow/SaveSlots.h"
#include "world/MapObject.h"
#include "world/TileMap.h"

MapSequence::MapSequence(const MapObject* startObject, TileMap* map)
    : startObject(startObject), subjectObject(isActorObject(startObject) ? startObject : nullptr), map(map) {}

MapSequence::~MapSequence() = default;

void MapSequence::start() {
    jumpDepth = 0;
    ending = false;
    state = kRunning;
    conversationActor.reset();
    conversation.reset();
    if (!startObject || !map) {
        state = kFinished;
        return;
    }
    logMessage("Sequence start: %i\n", startObject->id);
    state = run(startObject);
}

// A sequence that already finished keeps that state. One stopped in the middle of a command is
// noticed by run() when the command returns.
void MapSequence::stop() {
    if (state < kFinished) state = kStopped;
}

bool MapSequence::readyToResume() const {
    if (state != kRunning) return false;
    // The reference is weak: a behaviour already destroyed counts as finished, and so does having
    // none to wait for.
    std::shared_ptr<ActorBehaviour> behaviour = waited.lock();
    return !behaviour || behaviour->isFinished();
}

Entity* MapSequence::subject() const { return subjectObject ? subjectObject->entity : nullptr; }

void MapSequence::resume() {
    // The ending was reached and its message dismissed: the record is saved without a map to
    // return to before the game is told it is won.
    if (ending) {
        Progress& p = progress();
        p.currentMap = 0;
        p.savePointMap = 0;
        saveGame();
        state = kFinished;
        OrvathGame::instance().won();
        return;
    }
    waited.reset();
    GameUI* hud = GameUI::instance();
    // Read before the flag is cleared. Any answer but yes, or a target that can't be found, goes
    // on with the command after the prompt.
    bool accepted = promptShown && hud && hud->promptState() == GameUI::kPromptYes;
    promptShown = false;
    if (accepted) {
        Outcome o = jump(promptTarget);
        if (o.kind == Outcome::kJump) {
            state = run(o.target);
            return;
        }
    }
    if (!current || !hasCommandsLeft()) {
        state = kFinished;
        return;
    }
    logMessage("Sequence resume: %i\n", current->id);
    state = run(current);
}

bool MapSequence::hasCommandsLeft() const { return commandIndex < current->commandCount; }

MapSequence::Outcome MapSequence::jump(uint8_t id) {
    if (MapObject* target = findObject(id)) return {Outcome::kJump, target, kRunning};
    logMessage("Couldn't find next object %i from %s\n", id, objectName());
    return next();
}

int32_t MapSequence::run(const MapObject* object) {
    if (ending) return kFinished;
    // The depth is never lowered, so resumes count as well as jumps; this also breaks objects that
    // jump to each other forever.
    if (jumpDepth >= kMaxJumps) {
        logMessage("Command stack overflow.\n");
        return kStopped;
    }
    ++jumpDepth;
    if (state == kFinished || state == kStopped) return state;
    // The index is kept for the same object, which is how a resume continues. A jump to the object
    // already running therefore goes on with its next command, while returning from another object
    // starts again at 0.
    if (object != current) {
        current = object;
        commandIndex = 0;
    }
    // Any model becomes the subject, even one that is no character; subjectActor() sorts those
    // out.
    if (object->kind == MapObject::kModel) subjectObject = object;
    logMessage("Sequence cmd: %i::%i\n", commandIndex, object->id);

    uint8_t count = 0;
    const MapCommand* commands = map->data.commandsOf(*object, count);
    while (commandIndex < count) {
        const MapCommand& command = commands[commandIndex++];
        Outcome o = command.code == MapCommand::kSay ? say(command, commandIndex == count) : execute(command);
        // A command may have ended the game scene's use of this sequence (another one started).
        if (state == kStopped) return kStopped;
        if (o.kind == Outcome::kJump) return run(o.target);
        if (o.kind == Outcome::kEnd) return o.state;
    }
    state = kFinished;
    stop();
    return kFinished;
}
