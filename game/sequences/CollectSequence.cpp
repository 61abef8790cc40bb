/*
 * Connects collectable pickups to the sequence system: a hook turns a pickup's list of step
 * descriptions into step objects and starts them as one sequence.
 */
#include "CollectSequence.h"
#include "CurrentSequence.h"
#include "CustomSequence.h"
#include "FlashLettersStep.h"
#include "GiveHeartStep.h"
#include "RefillHeartStep.h"
#include "SayMessageStep.h"
#include "ShowLettersStep.h"
#include "pickups/PickupCollectable.h"

namespace {
CustomSequenceStep* makeStep(const CollectStep& step, Actor* by) {
    switch (step.kind) {
        case CollectStep::kSay: return new SayMessageStep(step.text.str(""));
        case CollectStep::kRefillHeart: return new RefillHeartStep(by);
        case CollectStep::kGiveHeart: return new GiveHeartStep(step.text.str(""), by);
        case CollectStep::kShowLetters: return new ShowLettersStep();
        case CollectStep::kFlashLetters: return new FlashLettersStep();
    }
    // A kind without a case yields null, which the caller skips while keeping the remaining steps.
    return nullptr;
}
}  // namespace

// Must run before a pickup calls the hook.
void installCollectSequence() {
    PickupCollectable::startCollectSequence = [](std::vector<CollectStep> steps, Actor* by) {
        auto* sequence = new CustomSequence();
        // Steps are added in list order.
        for (const CollectStep& step : steps)
            if (CustomSequenceStep* made = makeStep(step, by)) sequence->addStep(made);
        startSequence(sequence);
    };
}
