// Map sequences run over small maps: the commands of the map objects as the loader reads
// them, the HUD they write to, and characters made by a factory of test actors.
#include "core/Log.h"
#include "core/NameHash.h"
#include "flow/GameUI.h"
#include "flow/OrvathGame.h"
#include "flow/Progress.h"
#include "flow/SaveFolder.h"
#include "sequences/CurrentSequence.h"
#include "sequences/MapSequence.h"
#include "sequences/SequenceHooks.h"
#include "support/ActorWorld.h"
#include "support/ParamName.h"
#include "support/TmxBuilder.h"
#include "world/EntityFactory.h"
#include "world/TileMapLoadListener.h"
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {
using Properties = TmxBuilder::Properties;

// Characters become test actors on their class's side; everything else a plain map entity.
class CharacterFactory : public EntityFactory {
public:
    // Tiles carry a class index two below the class number, so load() writes class 27 as gid 27 -
    // 2 + 65 = 90, which is index 25 here and class 27 again after adding 2. The bound is tested
    // on the class number, not on the index.
    bool accepts(uint8_t classIndex) const override { return classIndex + 2 < MapClasses::kCount; }
    MapEntity* create(uint8_t classIndex) override {
        int32_t c = classIndex + 2;
        if (MapClasses::isTownsfolk(c)) return new TestActor(c, Actor::kTownSide);
        if (MapClasses::isMonster(c)) return new TestActor(c, Actor::kHostileSide);
        return new MapEntity(c);
    }
};

// Runs load areas as the game scene does.
class SequenceRunner : public TileMapLoadListener {
public:
    void mapLoaded(const char*) override {}
    // Called while the map loads, before any test code can act on it. startSequence takes over the
    // new sequence and deletes it when it is replaced or stopped, so nothing here keeps the
    // pointer.
    bool runSequence(const MapObject& area) override {
        startSequence(new MapSequence(&area, map));
        return true;
    }
    // Must be set before a map with load areas is loaded, since each sequence started here is
    // handed this pointer; SetUp does it.
    TileMap* map = nullptr;
};

// One map object of a fixture: areas are triggers, objects are tiles of a class.
struct Obj {
    // Also places the object: its column is id % 12, so ids 3 and 15 would share a cell column.
    // The script commands name their targets by it.
    int id;
    Properties properties;
    int classNumber = 0;  // 0: a trigger area
    // Left null, the attribute is not written at all. Log lines such as "from gate" and the
    // dialogue banner show this name.
    const char* name = nullptr;
};

// Runs sequences over a freshly written map. A test calls load() first, then start() on an object
// and answer() for each message that waits, and compares state(), shown() and the returned log.
// The loading, starting and answering helpers each capture stdout, and the test library allows one
// capture at a time, so they must not be called inside another capture.
class SequenceTest : public ActorWorld {
protected:
    void SetUp() override {
        ActorWorld::SetUp();
        setSaveFolder(folder.path());
        scene.add(&map);
        map.setFactory(&factory);
        runner.map = &map;
    }
    void TearDown() override {
        // The sequence was given pointers to the map and to one of its objects, so it has to go
        // before map.clear() takes those away.
        stopSequence();
        testing::internal::CaptureStdout();
        map.clear();
        testing::internal::GetCapturedStdout();
        scene.remove(&map);
        // The hooks of some tests hold references to locals of the test body, which have ended by
        // now. Left in place, they would be called by a later test with dangling references.
        sequenceHooks() = SequenceHooks{};
        setSaveFolder("");
        ActorWorld::TearDown();
    }

    // Loads a 12 x 12 map holding the objects; cells (x, 1) for object x.
    void load(const std::vector<Obj>& objects) {
        TmxBuilder tmx(12, 12);
        tmx.fill(2);
        for (const Obj& o : objects) {
            std::string at = "id=\"" + std::to_string(o.id) + "\"" + (o.name ? " name=\"" + std::string(o.name) + "\"" : "");
            // A tile object's y in the map format is its bottom edge, so y 32 with tiles of 16 is
            // row 1. An area's y is its top edge, so 160 is row 10. Object 9 as an area thus
            // covers cell (9, 10), far from the characters' row.
            if (o.classNumber)
                at += " gid=\"" + std::to_string(o.classNumber - 2 + kObjectFirstGid) + "\" x=\"" +
                      std::to_string(16 * (o.id % 12)) + "\" y=\"32\"";
            else
                at += " type=\"trigger\" x=\"" + std::to_string(16 * (o.id % 12)) + "\" y=\"160\"";
            tmx.object(at, o.properties);
        }
        // The first gids must match the gids written above: terrain has 1 to 64, and the classes
        // start at kObjectFirstGid.
        tmx.tileset(1, "terrain.tsx").tileset(kObjectFirstGid, "objects.tsx");
        loadMap(tmx);
    }
    // Loads the map as the game does, running its load areas; returns what it logged.
    std::string loadMap(const TmxBuilder& tmx) {
        // The name given here and the path below have to agree, since the map is read back from
        // disk like a real one.
        tmx.write(folder.path(), "seq");
        std::string path = folder.path() + "/maps/seq.tmx";
        testing::internal::CaptureStdout();
        // Loading goes in steps: requestLoad begins it and each advanceLoad does a further part
        // until one returns false. The runner passed here is what starts the load areas, so their
        // output falls inside this capture.
        for (bool loading = map.requestLoad(path.c_str(), 0, &runner); loading; loading = map.advanceLoad()) {}
        // An EXPECT, because the fatal ASSERT form cannot be used in a function that returns a
        // value; the capture is also still open and has to be closed below.
        EXPECT_EQ(map.phase(), TileMap::kLoaded);
        // Everything placed starts with the first frame.
        frame();
        return testing::internal::GetCapturedStdout();
    }
    // Tile objects and areas are kept in separate lists, so both are searched, tile objects first.
    // The result is null when neither has the id.
    MapObject* object(uint8_t id) {
        MapObject* o = map.objectById(id);
        return o ? o : map.areaById(id);
    }
    // Starts the sequence of that object and returns what it logged.
    std::string start(uint8_t id) {
        // The log covers what runs inside this call: every command up to the first one that waits.
        // Later output belongs to answer() or to the test's own ticks.
        testing::internal::CaptureStdout();
        startSequence(new MapSequence(object(id), &map));
        return testing::internal::GetCapturedStdout();
    }
    // The player dismisses the message or answers the prompt.
    std::string answer(uint8_t promptState = GameUI::kPromptYes) {
        testing::internal::CaptureStdout();
        // The answer is stored before the sequence continues, because a waiting prompt reads it
        // then to choose between jumping and going on. The HUD is reset in between, so that
        // shown() afterwards tells what the continued sequence put up and not the old message;
        // after continueSequence it would wipe the new one.
        hud.setPromptState(promptState);
        hud.reset();
        continueSequence();
        return testing::internal::GetCapturedStdout();
    }
    // Gives -1 when there is no current sequence, which keeps that apart from a finished one that
    // is still current.
    int32_t state() const { return currentSequence() ? currentSequence()->state : -1; }
    std::string shown() const { return hud.isMessageShowing() ? hud.message.text() : ""; }
    // Puts the player at the centre of cell (2, 6), between the characters in row 1 and the areas
    // in row 10. The frame afterwards lets the actor start before a sequence uses it.
    TestActor* player() {
        TestActor* p = actorAt(map.cellPoint(2, 6, 0.5f, 0.5f));
        frame();
        return p;
    }

    static constexpr uint32_t kObjectFirstGid = 65;
    TempDataFolder folder;
    CharacterFactory factory;
    SequenceRunner runner;
    GameUI hud;
};

// A fixture script: the objects, the flags set before, the player's answers ('y' yes,
// 'n' no, 'c' continue) and what follows.
struct ScriptCase {
    const char* what;
    std::vector<Obj> objects;
    // Set after loading and before the start, as the map's own flags.
    std::vector<uint8_t> flagsBefore;
    const char* answers;
    int32_t state;
    const char* message;  // shown at the end ("" none)
    // Each of these must be set at the end; flags that are set but not listed here are not
    // reported.
    std::vector<uint8_t> flagsAfter;
    const char* logged = "";
};

class Scripts : public SequenceTest, public testing::WithParamInterface<ScriptCase> {};

TEST_P(Scripts, RunTo) {
    const ScriptCase& c = GetParam();
    load(c.objects);
    for (uint8_t f : c.flagsBefore) map.setFlag(f, true);
    // The first object listed is the one started; the others run only if a command leads to them.
    std::string log = start(uint8_t(c.objects.front().id));
    // Just 'n' answers no. Both 'y' and 'c' send yes, which makes no difference to a plain message
    // that waits to be continued. The logs of all steps are joined, so a case can look for a line
    // from any of them.
    for (const char* a = c.answers; *a; ++a)
        log += answer(*a == 'n' ? GameUI::kPromptNo : GameUI::kPromptYes);
    EXPECT_EQ(state(), c.state);
    EXPECT_EQ(shown(), c.message);
    for (uint8_t f : c.flagsAfter) EXPECT_TRUE(map.hasFlag(f)) << "flag " << int(f);
    EXPECT_NE(log.find(c.logged), std::string::npos) << log;
}

constexpr int32_t kWaiting = Sequence::kWaitingForInterface;
// A sequence finishes as soon as its last command has run, so a closing message is still on screen
// in this state. A message with another command after it gives kWaiting instead.
constexpr int32_t kDone = Sequence::kFinished;

// Running an object sets the flag with its own id. With flag 5 set, object 3 jumps to object 7,
// whose single message ends the sequence with flag 7 set. Without it the jump is passed over and
// the text of object 3 is shown. The number before a command keeps two "say" properties of one
// object apart; a leading # turns the property off, while a # after the command leaves it working.
// Bad targets and messages are logged and skipped, but a circle of "then" ends as kStopped.
INSTANTIATE_TEST_SUITE_P(
    MapSequence, Scripts,
    testing::Values(
        ScriptCase{"if_set_jumps_past_the_text",
                   {{3, {{"01 if 5", "7"}, {"02 say", "Not for you."}}}, {7, {{"say", "Welcome back."}}}},
                   {5}, "", kDone, "Welcome back.", {7}},
        ScriptCase{"if_unset_shows_the_text_and_ends",
                   {{3, {{"01 if 5", "7"}, {"02 say", "Not for you."}}}, {7, {{"say", "Welcome back."}}}},
                   {}, "", kDone, "Not for you.", {3}, "Sequence start: 3\n"},
        ScriptCase{"ifnot_unset_jumps",
                   {{3, {{"01 ifnot 6", "7"}, {"02 say", "Six is set."}}}, {7, {{"say", "Six is not."}}}},
                   {}, "", kDone, "Six is not.", {}},
        ScriptCase{"a_message_before_another_waits",
                   {{3, {{"01 say", "One."}, {"02 say", "Two."}}}}, {}, "", kWaiting, "One.", {3}},
        ScriptCase{"continuing_shows_the_next",
                   {{3, {{"01 say", "One."}, {"02 say", "Two."}}}}, {}, "c", kDone, "Two.", {},
                   "Sequence resume: 3\n"},
        ScriptCase{"prompt_waits",
                   {{3, {{"01 prompt 9", "Open it?"}, {"02 say", "Left shut."}}}, {9, {{"say", "It opens."}}}},
                   {}, "", kWaiting, "Open it?", {3}},
        ScriptCase{"prompt_yes_goes_to_its_object",
                   {{3, {{"01 prompt 9", "Open it?"}, {"02 say", "Left shut."}}}, {9, {{"say", "It opens."}}}},
                   {}, "y", kDone, "It opens.", {9}},
        ScriptCase{"prompt_no_goes_on",
                   {{3, {{"01 prompt 9", "Open it?"}, {"02 say", "Left shut."}}}, {9, {{"say", "It opens."}}}},
                   {}, "n", kDone, "Left shut.", {}},
        ScriptCase{"prompt_no_as_last_command_ends",
                   {{3, {{"01 prompt 9", "Open it?"}}}, {9, {{"say", "It opens."}}}}, {}, "n", kDone, "", {}},
        ScriptCase{"then_loop_is_cut", {{3, {{"then", "4"}}}, {4, {{"then", "3"}}}}, {}, "",
                   Sequence::kStopped, "", {}, "Command stack overflow.\n"},
        ScriptCase{"missing_target_is_logged_and_skipped",
                   {{3, {{"01 then", "40"}, {"02 say", "Still here."}}, 0, "gate"}}, {}, "", kDone, "Still here.",
                   {}, "Couldn't find next object 40 from gate\n"},
        ScriptCase{"empty_message_is_logged_and_skipped",
                   {{3, {{"01 say", ""}, {"02 say", "After."}}, 0, "post"}}, {}, "", kDone, "After.", {},
                   "Couldn't find message 0 on post\n"},
        ScriptCase{"comment_is_no_command", {{3, {{"#say", "Hidden."}, {"say # greeting", "Hello."}}}}, {}, "",
                   kDone, "Hello.", {}},
        ScriptCase{"a_named_speaker_talks_in_dialogue",
                   {{3, {{"say", "Morning."}}, 27, "Brenna"}}, {}, "", kDone, "Morning.", {3}}),
    NameByWhat());

TEST_F(SequenceTest, AWalkIsWaitedForAndEndsAtItsPoint) {
    load({{3, {{"01 walk", "9"}, {"02 say", "Made it."}}, 27, "Brenna"}, {9, {}}});
    player();
    start(3);
    EXPECT_EQ(state(), Sequence::kRunning);
    EXPECT_TRUE(isSequenceRunning());
    EXPECT_FALSE(isSequenceWaitingForInterface());
    // The limit turns a walk that never arrives into a failed check instead of a hang. Both calls
    // are needed: frame() moves the walker, and tickSequence() lets the sequence notice that the
    // walk is over and go on to the message.
    for (int i = 0; i < 600 && state() == Sequence::kRunning; ++i) {
        frame();
        tickSequence();
    }
    EXPECT_EQ(shown(), "Made it.");
    EXPECT_TRUE(isSequenceDone());
    // The area's centre cell, (9, 10); the walk ends within reach of it.
    vec3 left = map.cellPoint(9, 10, 0.5f, 0.5f) - object(3)->entity->position;
    // Height is left out of the distance, so just the position on the ground counts.
    EXPECT_LT(std::sqrt(left.x * left.x + left.z * left.z), 1.4f);
    // No "actor" command was given, so the subject is the character whose object was started.
    EXPECT_EQ(sequenceSubject(), object(3)->entity);
}

TEST_F(SequenceTest, ABehaviourForTheDeadStopsTheSequence) {
    load({{3, {{"01 walk", "9"}, {"02 say", "Never."}}, 27, "Brenna"}, {9, {}}});
    auto* walker = static_cast<Actor*>(object(3)->entity);
    // Health is set before the start, since the check is made when the walk would be handed over.
    // Unlike a missing target, a dead subject is not skipped: the second command never runs and no
    // behaviour is queued.
    walker->health = 0;
    EXPECT_NE(start(3).find("Actor Brenna is dead\n"), std::string::npos);
    EXPECT_EQ(state(), Sequence::kStopped);
    EXPECT_EQ(walker->behaviourCount(), 0u);
}

TEST_F(SequenceTest, KillWithoutASubjectDoesNothingAndGoesOn) {
    // Object 3 is a trigger area without an entity, so the command finds nobody to send. It is
    // passed over and the message follows within the same start.
    load({{3, {{"01 kill", "0"}, {"02 say", "Quiet."}}}});
    Actor* p = player();
    start(3);
    EXPECT_EQ(shown(), "Quiet.");
    EXPECT_GT(p->health, 0);
}

TEST_F(SequenceTest, KillZeroSendsTheSubjectAfterThePlayer) {
    load({{3, {{"01 kill", "0"}, {"02 say", "Got you."}}, 53}});
    Actor* p = player();
    auto* killer = static_cast<Actor*>(object(3)->entity);
    start(3);
    // The target is set during start(), before a single frame has run. The sequence then stays
    // running until that target is dead.
    EXPECT_EQ(killer->getTarget(), p);
    EXPECT_EQ(state(), Sequence::kRunning);
    // The fight is played out by the actors themselves, with 900 frames as the limit. The message
    // can appear only after the loop has ticked the sequence past the kill.
    for (int i = 0; i < 900 && state() == Sequence::kRunning; ++i) {
        frame();
        tickSequence();
    }
    EXPECT_EQ(p->health, 0);
    EXPECT_EQ(shown(), "Got you.");
}

TEST_F(SequenceTest, TalkingToSomeoneWaitsForThePlayer) {
    load({{3, {{"01 say", "Morning."}, {"02 say", "Off you go."}}, 27, "Brenna"}});
    player();
    auto* speaker = static_cast<Actor*>(object(3)->entity);
    start(3);
    EXPECT_EQ(state(), Sequence::kWaitingForInterface);
    // Fatal on failure: a speaker without a behaviour means the talk never began, and the checks
    // on the dialogue below would say little.
    ASSERT_NE(speaker->behaviourCount(), 0u);
    EXPECT_TRUE(hud.isDialogue);
    EXPECT_STREQ(hud.bannerTitle.text(), "Brenna");
    answer();
    EXPECT_EQ(shown(), "Off you go.");
    EXPECT_EQ(state(), Sequence::kFinished);
}

TEST_F(SequenceTest, ChickenIsTestedAndTakenInTenthsOfAKilogram) {
    // The test takes in its limit: 29 is too light and 30 is enough. Taking 40 from 30 leaves 0
    // and not -10, while 40 from 90 leaves 50.
    load({{3, {{"01 if$ 30", "7"}, {"02 say", "Too light."}}}, {7, {{"01 take$", "40"}, {"02 say", "Thanks."}}}});
    Actor* p = player();
    p->eskyLevel = 2;
    p->chicken = 29;
    start(3);
    EXPECT_EQ(shown(), "Too light.");
    p->chicken = 30;
    // Starting the same object again replaces the finished sequence. This time it jumps to object
    // 7, which takes the chicken and then speaks.
    start(3);
    EXPECT_EQ(shown(), "Thanks.");
    EXPECT_EQ(p->chicken, 0);
    p->chicken = 90;
    start(7);
    EXPECT_EQ(p->chicken, 50);
}

TEST_F(SequenceTest, GiveHandsTheItemToThePlayerAndWaits) {
    load({{3, {{"01 give", "41"}, {"02 say", "Use it well."}}, 27, "Smith"}});
    Actor* receiver = nullptr;
    uint32_t item = 0;
    // Stands in for the announcement and notes who got what. The command's 41 arrives as 43,
    // because scripts use the class index and the game the class number, two higher.
    sequenceHooks().announceItem = [&](Actor& p, uint32_t c) {
        receiver = &p;
        item = c;
    };
    Actor* p = player();
    start(3);
    EXPECT_EQ(receiver, p);
    EXPECT_EQ(item, 43u);
    EXPECT_EQ(state(), Sequence::kWaitingForInterface);
    answer();
    EXPECT_EQ(shown(), "Use it well.");
}

TEST_F(SequenceTest, PartyChangesGoThroughTheParty) {
    // The subject, class 27, joins; object 4 is then looked up and its class, 28, removed. "actor"
    // next makes object 4 the subject, so the hide that follows is aimed at it and not at the
    // character who joined.
    load({{3, {{"01 party", ""}, {"02 unparty", "4"}, {"03 actor", "4"}, {"04 hide", "1"}}, 27}, {4, {}, 28}});
    std::vector<std::string> calls;
    sequenceHooks().addMember = [&](Actor& a) {
        calls.push_back("add " + std::to_string(a.classId));
        return true;
    };
    sequenceHooks().removeClass = [&](int32_t c) {
        calls.push_back("remove " + std::to_string(c));
        return true;
    };
    // Says yes for every class, also the one just removed, so that the hide meets a party member.
    sequenceHooks().isPartyMember = [](int32_t) { return true; };
    start(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"add 27", "remove 28"}));
    // A member of the party is never hidden.
    EXPECT_EQ(object(4)->entity->state, Entity::kRunning);
}

TEST_F(SequenceTest, HideAndShowTheSubject) {
    // Objects 4 and 5 are areas with no entity of their own, so each must name object 3 as its
    // subject first. Hiding both pauses the character and makes it invisible; it stays on the map,
    // which is why object(3) still reaches it for the second script.
    load({{3, {}, 27}, {4, {{"01 actor", "3"}, {"02 hide", "1"}}}, {5, {{"01 actor", "3"}, {"02 hide", "0"}}}});
    EXPECT_EQ(object(3)->entity->state, Entity::kRunning);
    start(4);
    EXPECT_EQ(object(3)->entity->state, Entity::kPaused);
    EXPECT_FALSE(object(3)->entity->visible);
    start(5);
    EXPECT_EQ(object(3)->entity->state, Entity::kRunning);
    EXPECT_TRUE(object(3)->entity->visible);
}

TEST_F(SequenceTest, TheSubjectChangesSidesTakesAnItemAndDies) {
    // None of the three commands waits, so all have taken effect when start() returns. "hold" adds
    // 2 to its number as "give" does: 41 becomes 43.
    load({{3, {{"01 faction", "4"}, {"02 hold", "41"}, {"03 dead", ""}}, 26, "Quilby"}});
    auto* townee = static_cast<Actor*>(object(3)->entity);
    start(3);
    EXPECT_EQ(townee->categoryMask, Actor::kHostileSide);
    EXPECT_EQ(townee->weaponType, 43u);
    EXPECT_EQ(townee->health, 0);
    EXPECT_TRUE(isSequenceDone());
}

TEST_F(SequenceTest, ProgressFlagsAndTheWay) {
    load({{3, {{"01 save", "bridge"}, {"02 way", "frost"}}}, {4, {{"unsave", "bridge"}}},
          {5, {{"say", "Back again."}}, 0, "bridge"}});
    start(3);
    // These flags are kept by name in the progress, apart from the map's numbered ones. The way is
    // kept as the hash of its name, hence the comparison with nameHash.
    EXPECT_TRUE(progress().hasFlag("bridge"));
    EXPECT_EQ(progress().wayKey, nameHash("frost"));
    EXPECT_EQ(state(), Sequence::kFinished);
    start(4);
    EXPECT_FALSE(progress().hasFlag("bridge"));
}

TEST_F(SequenceTest, SavingTheEndingEndsTheGameOnResume) {
    load({{3, {{"01 save", "ending"}, {"02 say", "Never shown."}}}});
    // Both maps are set to something first, so that the zeros expected after the answer show they
    // were cleared.
    progress().setCurrentMap("seq");
    progress().setSavePointMap(nameHash("seq"));
    start(3);
    // Saving this one name holds the sequence until the player continues, even though no message
    // has been reached yet. The ending then replaces the rest of the script.
    EXPECT_EQ(state(), Sequence::kWaitingForInterface);
    EXPECT_TRUE(progress().hasFlag("ending"));
    answer();
    EXPECT_EQ(progress().currentMap, 0);
    EXPECT_EQ(progress().savePointMap, 0);
    EXPECT_EQ(shown(), "");
    // The victory flow has taken over.
    OrvathGame& game = OrvathGame::instance();
    ASSERT_NE(game.pendingScene, nullptr);
    // Nothing in the test switches to the new scene, and the game object is shared by the whole
    // process. The scene is therefore deleted here and the pointer cleared, or a later test would
    // find it.
    delete game.pendingScene;
    game.pendingScene = nullptr;
}

TEST_F(SequenceTest, ALoadAreaRunsWhenTheMapHasLoaded) {
    TmxBuilder tmx(6, 6);
    // Written by hand because load() makes no areas of type "load". The test never calls start():
    // the runner does so during loading, and the first message then waits since a second one
    // follows.
    tmx.fill(2).object(R"(id="2" type="load" x="0" y="0")", {{"01 say", "Welcome."}, {"02 say", "Again."}});
    std::string log = loadMap(tmx);
    EXPECT_NE(log.find("Sequence start: 2\nSequence cmd: 0::2\n"), std::string::npos) << log;
    EXPECT_EQ(state(), Sequence::kWaitingForInterface);
    EXPECT_EQ(shown(), "Welcome.");
}

TEST_F(SequenceTest, AClearedMapRunsItsFlaggedTrigger) {
    load({{3, {{"say", "Not flagged."}}}, {4, {{"flag", "20"}, {"say", "All gone!"}}}, {5, {}, 50}});
    auto* monster = static_cast<Actor*>(object(5)->entity);
    // The flag must be set before the death, for that is when the map looks for triggers to run.
    // Object 4 asks for flag 20 and runs; object 3 asks for none and stays silent. The one monster
    // is the last, so its death clears the map.
    map.setFlag(20, true);
    testing::internal::CaptureStdout();
    monster->die();
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(map.hasFlag(TileMap::kClearedFlag));
    EXPECT_EQ(shown(), "All gone!");
}

// Counts its stops and deletions; may start another sequence from its own start.
class ProbeSequence : public Sequence {
public:
    explicit ProbeSequence(std::vector<std::string>& journal, const char* name) : journal(journal), name(name) {}
    ~ProbeSequence() override { journal.push_back(std::string("delete ") + name); }
    // Sets its state before starting the next sequence, because by the time that call returns this
    // object is no longer the current one.
    void start() override {
        state = kRunning;
        if (next) startSequence(next);
        // Still alive although replaced: its own call has not returned yet.
        journal.push_back(std::string("started ") + name);
    }
    void stop() override { journal.push_back(std::string("stop ") + name); }
    // A reference to the test's own list, which must outlive each probe, as the destructor still
    // writes to it.
    std::vector<std::string>& journal;
    const char* name;
    // Handed over to startSequence, which then owns it; null for a probe that starts nothing.
    Sequence* next = nullptr;
};

TEST(CurrentSequence, StartingAnotherStopsAndDeletesTheOld) {
    std::vector<std::string> journal;
    startSequence(new ProbeSequence(journal, "a"));
    auto* b = new ProbeSequence(journal, "b");
    b->next = new ProbeSequence(journal, "c");
    startSequence(b);
    // "a" is stopped and deleted before "b" starts. "b" then starts "c" from inside its own start,
    // so it is stopped at once, but its deletion waits until that start has returned: "started b"
    // comes before "delete b".
    EXPECT_EQ(journal, (std::vector<std::string>{"started a", "stop a", "delete a", "stop b", "started c",
                                                 "started b", "delete b"}));
    EXPECT_TRUE(isSequenceRunning());
    stopSequence();
    EXPECT_EQ(journal.back(), "delete c");
    EXPECT_EQ(currentSequence(), nullptr);
    EXPECT_FALSE(isSequenceRunning());
    // With no current sequence both questions are answered with false: nothing runs, and nothing
    // counts as done.
    EXPECT_FALSE(isSequenceDone());
}
}  // namespace
