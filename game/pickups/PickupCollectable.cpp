/*
 * Turns a map object's name into one piece of a set, and the taking of that piece into progress
 * flags and a fanfare. On start the name is split into set and index, which choose the flag key,
 * model, texture, sound and set size. Collecting sets the piece's flag, counts the flags of its
 * set and hands the resulting steps to a shared callback. The flags are the lasting state: a piece
 * whose flag is already set retires when it starts.
 */
#include "PickupCollectable.h"
#include "audio/MusicPlayer.h"
#include "audio/SoundSystem.h"
#include "flow/GameService.h"
#include "flow/Progress.h"
#include "flow/ProgressKeys.h"
#include "world/MapObject.h"
#include <cstdio>
#include <cstring>

namespace {
constexpr size_t kNameCharsRead = 8;
constexpr size_t kRemainSize = 24;
constexpr float kModelScale = 0.5f;

const char* const kTriangleTexts[] = {"You now wield the Triangle of Strength.",
                                      "You now wield the Triangle of Good-thinking.",
                                      "You now wield the Triangle of Sick Kickflips."};
const char* const kPuzzleTexts[] = {"You got a scat.", "You got a turd.",   "You got a poop.",
                                    "You got a stinker.", "You got a crap.", "You got a bio-gem."};

CollectStep say(const char* text) { return {CollectStep::kSay, MapMessage(text)}; }
CollectStep step(CollectStep::Kind kind) { return {kind, MapMessage()}; }
}  // namespace

std::function<void(std::vector<CollectStep>, Actor*)> PickupCollectable::startCollectSequence;

// Letters and digits are sorted apart wherever they stand; other characters are skipped but still
// count toward the eight read. "Letter2" gives setName "letter" and setIndex 2, a name without
// digits gives index 0, and a null text gives an empty set name.
void PickupCollectable::parseName(const char* text) {
    size_t letters = 0;
    setIndex = 0;
    for (size_t i = 0; text && i < kNameCharsRead && text[i]; ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        if (c >= 'a' && c <= 'z') {
            // One byte is kept for the terminator, so of eight letters the last is dropped.
            if (letters < kSetNameSize - 1) setName[letters++] = c;
        } else if (c >= '0' && c <= '9') {
            setIndex = uint8_t(setIndex * 10 + (c - '0'));
        }
    }
    setName[letters] = '\0';
}

uint16_t PickupCollectable::pieceKey(uint32_t index) const { return collectableKey(setName, index); }

void PickupCollectable::start() {
    parseName(mapObject->name.str(""));
    // Needs parseName() first, since both the set name and the index go into the key. A piece
    // already taken stops here, before its paths and set size are filled in.
    if (progress().hasFlag(pieceKey(setIndex))) {
        retire();
        return;
    }
    if (std::strcmp(setName, "letter") == 0) {
        std::snprintf(modelPath, sizeof modelPath, "models/letter.iqm");
        std::snprintf(texturePath, sizeof texturePath, "mats/letter%d.png", setIndex);
        std::snprintf(collectSound, sizeof collectSound, "sfx/collectletter.wav");
        setSize = 4;
    } else {
        std::snprintf(modelPath, sizeof modelPath, "models/%s.iqm", setName);
        std::snprintf(texturePath, sizeof texturePath, "mats/%s.png", setName);
        std::snprintf(collectSound, sizeof collectSound, "sfx/collect%s.wav", setName);
        setSize = std::strcmp(setName, "puzzle") == 0 ? 8 : 3;
    }
    startPickup(modelPath, texturePath, kModelScale);
}

// The parsed values are copied over because the copy stands outside any map. loadModel() gets the
// copy's own path buffers, which last as long as the copy does, even if this pickup is freed
// first.
MapEntity* PickupCollectable::heldCopy() const {
    auto* copy = new PickupCollectable();
    std::memcpy(copy->setName, setName, sizeof setName);
    copy->setIndex = setIndex;
    copy->setSize = setSize;
    std::memcpy(copy->modelPath, modelPath, sizeof modelPath);
    std::memcpy(copy->texturePath, texturePath, sizeof texturePath);
    copy->loadModel(copy->modelPath, copy->texturePath, kModelScale);
    return copy;
}

std::vector<CollectStep> PickupCollectable::collectSteps(uint8_t found) const {
    std::vector<CollectStep> steps;
    bool letters = std::strcmp(setName, "letter") == 0;
    bool triangles = std::strcmp(setName, "tri") == 0;
    bool puzzle = std::strcmp(setName, "puzzle") == 0;
    if (triangles) {
        // The triangle text goes by the piece itself, so "tri2" shows the second text in whatever
        // order the three are taken.
        if (setIndex >= 1 && setIndex <= 3) steps.push_back(say(kTriangleTexts[setIndex - 1]));
        steps.push_back(step(CollectStep::kRefillHeart));
    } else if (letters) {
        steps.push_back(step(CollectStep::kShowLetters));
        steps.push_back(step(CollectStep::kRefillHeart));
    } else if (puzzle) {
        // The puzzle text goes by how many are found, not by which piece: the sixth uses the last
        // entry, the seventh and eighth the fallback.
        steps.push_back(say(found >= 1 && found <= 6 ? kPuzzleTexts[found - 1]
                                                     : "You have picked up yet another piece of shit."));
    }
    // Two triangles of three leave 1, so the steps end with the count; all three leave 0 and go on
    // to the reward.
    int remaining = int(setSize) - int(found);
    if (remaining > 0) {
        char text[kRemainSize];
        if (letters) std::snprintf(text, sizeof text, "???");
        else if (remaining == 1) std::snprintf(text, sizeof text, "One more remains...");
        else std::snprintf(text, sizeof text, "%d more remain...", remaining);
        steps.push_back(say(text));
        return steps;
    }
    if (letters) steps.push_back(step(CollectStep::kFlashLetters));
    if (triangles) steps.push_back(say("The force of the three Triangles combine to grant you an extra life."));
    if (puzzle) steps.push_back(say("You have all the shit!"));
    steps.push_back({CollectStep::kGiveHeart, MapMessage("You gained an extra heart!")});
    return steps;
}

void PickupCollectable::collect(Actor* by) {
    if (collected || progress().hasFlag(pieceKey(setIndex))) return;
    collected = true;
    SoundSystem::get().playSound(collectSound, 1.0f, 0.0f, SoundSystem::kReservedFlag);
    MusicPlayer::get().pauseFor(4.0f);
    // Set before the count below so that this piece is included: with letters 1 and 3 held, taking
    // letter 2 gives found = 3 of 4.
    progress().setFlag(pieceKey(setIndex), true);
    uint8_t found = 0;
    for (uint32_t i = 1; i <= setSize; ++i)
        if (progress().hasFlag(pieceKey(i))) ++found;
    if (found >= setSize) {
        progress().setFlag(pieceKey(kAllCollected), true);
        if (std::strcmp(setName, "letter") == 0) gameService().unlockAchievement("donks");
        if (std::strcmp(setName, "tri") == 0) gameService().unlockAchievement("triangles");
        if (std::strcmp(setName, "puzzle") == 0) gameService().unlockAchievement("puzzles");
    }
    // With no callback set the flags still stand, but no step is played.
    if (startCollectSequence) startCollectSequence(collectSteps(found), by);
    setActive(false);
}
