/*
 * Flies the bird through a cycle of perching, diving, climbing and returning. On each update
 * stepMode runs the current mode and names the next, and the mode's clock restarts when that
 * changes. The modes steer only through birdGoal, which wantedVelocity turns into a speed. A dive
 * takes a place in the shared engaged list, and pulling up gives it back.
 */
#include "ActorBird.h"
#include "MonsterBody.h"
#include "ActorChook.h"
#include "actors/EngagedList.h"
#include "flow/GameUI.h"

namespace {
vec3 flat(vec3 v) { return vec3(v.x, 0.0f, v.z); }
}  // namespace

ActorBird::ActorBird(int32_t classNumber) : Actor(classNumber) {
    MonsterBody{0.6f, 1, false, 3.0f, 1, 0.5f, 0.5f}.applyTo(*this);
    gravityScale = 0.0f;
    ActorChook::giveChickenVoices(*this);
}

void ActorBird::loadModel() {
    loadModelFile("models/bird.iqm", "models/bird.iqm", 1.0f, "models/bird.png");
    Actor::loadModel();
}

void ActorBird::update(float dt) {
    // Frozen in mid-air while the player reads.
    if (const GameUI* ui = GameUI::instance(); ui && ui->isMessageShowing()) return;
    Actor::update(dt);
    if (health == 0) {
        // Gravity is off in life; a dead bird gets it back and drops, and its modes stop.
        gravityScale = 1.0f;
        return;
    }
    birdModeTime += dt;
    // The step runs before the clock restarts, so it still sees the full time spent in its mode.
    uint32_t next = stepMode();
    if (next != birdMode) birdModeTime = 0.0f;
    birdMode = next;
}

void ActorBird::aimAt(vec3 goal) {
    birdGoal = goal;
    vec3 d = goal - position;
    float length = glm::length(d);
    // A goal at the bird's own position gives no direction, and dividing by its zero length is
    // avoided.
    diveDirection = length > 0.0f ? d / length : vec3(0.0f);
}

uint32_t ActorBird::stepMode() {
    switch (birdMode) {
        case kPerch: return perch();
        case kDive: return dive();
        case kClimb: {
            // Climbs for at most a second, or until within 0.5 of the goal as seen from above;
            // height doesn't count.
            if (birdModeTime <= 1.0f && glm::length(flat(birdGoal - position)) >= 0.5f) return kClimb;
            disengageFromList(this);
            // Without a target the bird stays on its perch until it is given a new one.
            setTarget(nullptr);
            return kReturn;
        }
        default:
            birdGoal = spawnPosition;
            return glm::distance(position, birdGoal) < 1.0f ? kPerch : kReturn;
    }
}

uint32_t ActorBird::perch() {
    // With the goal at its own position, wantedVelocity returns zero and the bird sits still.
    birdGoal = position;
    Actor* prey = getTarget();
    if (!isLivingActor(prey) || engagedCount() >= 2) return kPerch;
    engage(this);
    aimAt(prey->position + vec3(0.0f, 0.3f, 0.0f));
    diveDistance = glm::distance(position, birdGoal);
    return kDive;
}

uint32_t ActorBird::dive() {
    Actor* prey = getTarget();
    if (!isLivingActor(prey) || birdModeTime > 5.0f || glm::dot(heading, diveDirection) < 0.25f) return pullUp();
    // Follows the prey only in the first half of the dive: one begun 12 away re-aims while the
    // goal is more than 6 off, then holds its line so the prey can dodge.
    if (glm::distance(position, birdGoal) > diveDistance * 0.5f) aimAt(prey->position + vec3(0.5f));
    return kDive;
}

uint32_t ActorBird::pullUp() {
    disengageFromList(this);
    Actor* prey = getTarget();
    // Carries on 8 units past the prey along the dive, or past the bird itself if the prey is
    // gone, and up to one above the spawn height.
    birdGoal = (prey ? prey->position : position) + diveDirection * 8.0f;
    birdGoal.y = spawnPosition.y + 1.0f;
    return kClimb;
}

vec3 ActorBird::wantedVelocity(float) {
    vec3 toGoal = birdGoal - position;
    if (health == 0 || (birdMode == kPerch && glm::length(toGoal) < 1.0f)) return vec3(0.0f);
    // Normalizing a zero vector would give NaN, so a bird exactly at its goal stops here.
    if (glm::length(toGoal) <= 0.0f) return vec3(0.0f);
    vec3 v = glm::normalize(toGoal) * 10.0f;
    // Holds its height until it is close.
    if (glm::length(flat(toGoal)) >= 8.0f && v.y < 0.0f) v.y = 1.0f;
    return v;
}
