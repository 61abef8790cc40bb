// Actors with models that lack the humanoid clips or the hand joint, and their voices.
#include "audio/MusicPlayer.h"
#include "audio/SoundSystem.h"
#include "support/ActorWorld.h"
#include "support/AudioFixture.h"
#include "support/IqmFixtures.h"
#include <gtest/gtest.h>

namespace {

// Overlapping matches count too, because each search resumes one character after the last hit:
// "aa" is found twice in "aaa".
size_t occurrences(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

using ActorModelTest = ActorWorld;

TEST_F(ActorModelTest, AModelWithoutTheClipsOrTheHandStillActsAndSaysWhatIsMissingOnce) {
    std::string bare = fixtures::writeModel("bare-actor.iqm", fixtures::twoJointModel());
    testing::internal::CaptureStdout();
    // Both actors use one model path, so a count of 1 in the log shows that each message comes
    // once per model and not once per actor.
    TestActor* first = actorAt({6, 0, 6});
    TestActor* second = actorAt({10, 0, 6}, Actor::kHostileSide, 53);
    for (TestActor* a : {first, second}) {
        a->modelPath = bare;
        a->health = 3;
    }
    // The paths must be set before this frame, since the messages are expected in the output
    // captured up to its end.
    frame();
    std::string log = testing::internal::GetCapturedStdout();
    for (const char* name : Actor::kAnimNames)
        EXPECT_EQ(occurrences(log, std::string("animation ") + name + " in model " + bare), 1u) << name << "\n" << log;
    EXPECT_EQ(occurrences(log, "joint B_Weapon.L or B_Hand.L in model " + bare), 1u) << log;
    EXPECT_EQ(first->weaponBone, nullptr);
    EXPECT_EQ(first->strikeAnimCount, 1);

    first->strike();
    run(0.2f);
    first->block();
    run(0.5f);
    // A missing clip plays nothing, rather than every frame of the file in a row.
    EXPECT_EQ(first->model.animation, nullptr);
    // The blows take 3 health to 2 and then to 0. The second between them lets the first hit's
    // cooldown and knock-back run out, otherwise the next attack would be refused.
    EXPECT_TRUE(second->attack(first, 1, 1.0f));
    EXPECT_EQ(first->health, 2);
    run(1.0f);
    EXPECT_TRUE(second->attack(first, 2, 1.0f));
    EXPECT_EQ(first->health, 0);
    run(1.2f);
    EXPECT_EQ(first->state, Entity::kPaused) << "it vanished after its corpse time";
}

TEST_F(ActorModelTest, AMissingFileLeavesAnEmptyTable) {
    testing::internal::CaptureStdout();
    TestActor* a = actorAt({6, 0, 6});
    a->modelPath = "models/no-such-actor.iqm";
    a->health = 2;
    frame();
    testing::internal::GetCapturedStdout();
    // With no file the table still has its slots, each of them null, and the roll and the death
    // below have to cope with that.
    for (const AnimationInfo* info : a->anims) EXPECT_EQ(info, nullptr);
    a->roll();
    a->die();
    EXPECT_EQ(a->health, 0);
}

// The sound clock for this test, moved on by hand so that no two plays share a tick.
uint32_t fakeNow = 5000;
uint32_t fakeTicks() { return fakeNow; }

TEST(ActorVoice, VariantsFollowTheCounterAndEmptySlotsAreSilent) {
    // The last argument 0 keeps a driver that the environment already names.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    AudioFixtureFolder folder;
    folder.writeTone("sfx/vox2.wav", 0.2f);
    SoundSystem& sound = SoundSystem::get();
    // The dummy driver has one device: a music test before may still hold it.
    MusicPlayer::get().closeDevice();
    sound.open();
    sound.ticks = fakeTicks;
    sound.setDisabled(false);
    ASSERT_EQ(sound.disabled, 0);
    TestActor a;
    a.setSound(Actor::kVoiceHurt, "sfx/vox%d.wav", 3, 1.0f);
    // Counter 1, 2, 3, 4 pick variants 2, 3, 1, 2; only vox2 exists.
    for (bool heard : {true, false, false, true}) {
        // The variant follows counter % 3 + 1, so counter 3 gives 1 and counter 4 gives 2 again.
        fakeNow += 100;
        EXPECT_EQ(a.playSound(Actor::kVoiceHurt) > 0, heard) << int(a.soundCounter);
    }
    a.setSound(Actor::kVoiceTalk, "sfx/vox2.wav", 1, 1.0f);
    fakeNow += 100;
    EXPECT_GT(a.playSound(Actor::kVoiceTalk), 0) << "one variant plays the name as it is";
    a.setSound(Actor::kVoiceTalk, "sfx/vox2.wav", 0, 1.0f);
    fakeNow += 100;
    EXPECT_EQ(a.playSound(Actor::kVoiceTalk), 0);
    EXPECT_EQ(a.playSound(Actor::kVoiceIdle), 0) << "an unset slot";
    // Four plays in the loop and three after it make 7, so silent plays advance the counter too.
    EXPECT_EQ(a.soundCounter, 7);
    std::string longName(100, 'x');
    a.setSound(Actor::kVoiceIdle, longName.c_str(), 1, 1.0f);
    EXPECT_EQ(std::string(a.sounds[Actor::kVoiceIdle].name).size(), 63u);
    // The sound system is shared by the whole process, so a later test would be left with a clock
    // that stands still.
    sound.ticks = SDL_GetTicks;
}

}  // namespace
