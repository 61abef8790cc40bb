#pragma once
#include "Sequence.h"
#include "scene/EntityRef.h"
#include <cstdint>
#include <memory>

class Actor;
class ActorBehaviour;
class TileMap;
struct MapCommand;
struct MapObject;

// Runs the commands written as properties of a map object: messages and prompts, flag
// tests and jumps between objects, items, party changes, music, saving, and behaviours
// put on the characters, waiting for them where a command asks to.
class MapSequence : public Sequence {
public:
    static constexpr uint8_t kMaxJumps = 254;

    // The object and the map stay the map's; the sequence is stopped before the map unloads.
    MapSequence(const MapObject* startObject, TileMap* map);
    ~MapSequence() override;

    void start() override;
    void stop() override;
    void resume() override;
    bool readyToResume() const override;
    Entity* subject() const override;

    const MapObject* currentObject() const { return current; }

private:
    // What a command asks of the interpreter: go on with the next one, jump, or end the
    // run with a state.
    struct Outcome {
        enum Kind : uint8_t { kNext, kJump, kEnd } kind = kNext;
        const MapObject* target = nullptr;
        int32_t state = kRunning;
    };
    static Outcome next() { return {}; }
    static Outcome end(int32_t state) { return {Outcome::kEnd, nullptr, state}; }
    Outcome jump(uint8_t id);

    int32_t run(const MapObject* object);
    bool hasCommandsLeft() const;

    // MapSequenceCommands.cpp
    Outcome execute(const MapCommand& command);
    Outcome travel(const MapCommand& command);
    Outcome give(const MapCommand& command);
    Outcome takeChicken(const MapCommand& command);
    Outcome startKill(const MapCommand& command);
    Outcome startWalk(const MapCommand& command);
    Outcome startTake(const MapCommand& command);
    void joinParty();
    void leaveParty(const MapCommand& command);
    void hide(const MapCommand& command);
    void playMusic(const MapCommand& command);
    void nextRenderMode();
    void pointTheWay(const MapCommand& command);
    // Puts the behaviour on a living actor and waits for it; 4 when the actor is dead.
    Outcome await(Actor& actor, ActorBehaviour* behaviour);

    // MapSequenceMessages.cpp
    Outcome say(const MapCommand& command, bool last);
    Outcome prompt(const MapCommand& command);
    // Shows the message of the command; false when there is no HUD or no text.
    bool showMessage(const MapCommand& command, uint8_t style);
    // The subject turns to the player and talks; false when it is dead.
    bool converse();
    Outcome save(const MapCommand& command);
    void unsave(const MapCommand& command);

    // MapSequenceWorld.cpp
    // The player for the commands: the living character of the player's side nearest the
    // map's origin.
    Actor* findPlayer() const;
    static bool isActorObject(const MapObject* o);
    Actor* subjectActor() const;
    MapObject* findObject(uint8_t id) const;
    Actor* actorOf(uint8_t id) const;
    const char* mapString(uint8_t index) const;
    const char* objectName() const;

    const MapObject* startObject;
    const MapObject* current = nullptr;
    const MapObject* subjectObject = nullptr;
    TileMap* map;
    bool ending = false;
    uint8_t commandIndex = 0;
    uint8_t jumpDepth = 0;
    std::weak_ptr<ActorBehaviour> waited;
    EntityRef<Actor> conversationActor;
    std::weak_ptr<ActorBehaviour> conversation;
    // The prompt waited on: its answer decides where the sequence resumes.
    bool promptShown = false;
    uint8_t promptTarget = 0;
};
