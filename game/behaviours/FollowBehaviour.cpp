/*
 * Moves a party member by one of two paths chosen on each update: follow() without a target,
 * fight() with one. follow() looks for threats and sets the target; fight() clears it when the foe
 * is beaten or the leader gets too far away, which leads back to follow(). Both need a leader that
 * is in a scene. start() turns the collider off and finish() makes the actor solid again.
 */
#include "FollowBehaviour.h"
#include "actors/Actor.h"
#include "flow/OrvathGame.h"
#include "player/Party.h"
#include "scene/Collider.h"
#include "world/EntityAxes.h"

namespace {
constexpr int32_t kTimsmith = 28;
constexpr float kBehind = 2.0f;
constexpr float kKeepUp = 4.0f;
constexpr float kClimbAnything = 100.0f;
constexpr float kStrikeReach = 2.0f;
constexpr float kLeash = 16.0f;
constexpr float kRestStepHeight = 0.5f;
}  // namespace

FollowBehaviour::FollowBehaviour(Actor* actor, Actor* leader, float speed, bool seekThreats)
    : ActorBehaviour(actor), leader(leader), followSpeed(speed), seekThreats(seekThreats) {
    random.state = int32_t(actor->position.x * 1000.0f - actor->position.z * 1000.0f);
}

void FollowBehaviour::start() {
    ActorBehaviour::start();
    speed = followSpeed;
    actor->setCollider(Collider::kOff, vec3(0.0f), vec3(0.0f));
    // Read on the first start only: later the height may already be raised to kClimbAnything,
    // which must not be taken for the actor's own.
    if (!stepHeightKept) {
        ownStepHeight = actor->stepHeight;
        stepHeightKept = true;
    }
    threatTimer = 1.0f;
}

void FollowBehaviour::update(float dt) {
    Actor* ahead = leader.get();
    if (!ahead || !ahead->scene) return;
    Actor* target = actor->getTarget();
    // In game mode 1 the member follows even with a target, which stays set.
    if (!target || OrvathGame::isGameMode(1))
        follow(ahead, dt);
    else
        fight(target, ahead, dt);
}

void FollowBehaviour::follow(Actor* ahead, float dt) {
    if (isLivingActor(ahead)) steerTarget = ahead->position - forwardOf(*ahead) * kBehind;
    vec3 d = ahead->position - actor->position;
    // Compares squares, so 4 units become 16. A follower more than 0.2 below its leader is not
    // close either, which lets it climb up after it.
    bool close = glm::dot(d, d) <= kKeepUp * kKeepUp && actor->position.y >= ahead->position.y - 0.2f;
    // Far behind, a follower climbs anything to keep up.
    actor->stepHeight = close ? ownStepHeight : kClimbAnything;
    if (!seekThreats) return;
    threatTimer -= dt;
    if (threatTimer >= 0.0f) return;
    Actor* threat = party().findThreat(actor);
    if (::isRunning(threat) && isActor(threat)) {
        actor->setTarget(threat);
        // Only a find restarts the timer; after an empty search it stays below zero and the next
        // update searches again.
        threatTimer = random.range(0.2f, 0.8f);
    }
}

bool FollowBehaviour::isFoe(const Actor* target) const {
    return isLivingActor(target) && target->health > 0 && target->classId != kTimsmith;
}

void FollowBehaviour::fight(Actor* target, Actor* ahead, float dt) {
    if (isFoe(target)) {
        bool inReach = actor->inReach(target, kStrikeReach, 0.0f);
        if (!inReach) steerTarget = target->position + forwardOf(*target);
        // The timer also runs down out of reach, so a member arriving late can strike at once. A
        // blow draws the next wait from 0.5 to 1.0.
        if (strikeTimer > 0.0f) {
            strikeTimer -= dt;
        } else if (inReach) {
            actor->strike();
            strikeTimer = random.range(0.5f, 1.0f);
        }
        // By distance alone: a reach cone would drop the fight whenever the leader is behind.
        if (glm::distance(actor->position, ahead->position) < kLeash) return;
    }
    // Reached when the target is no foe any more or the leader is kLeash or further away.
    actor->setTarget(nullptr);
}

void FollowBehaviour::finish() {
    actor->setCollider(Collider::kSolid, vec3(0.0f), vec3(0.0f));
    actor->stepHeight = kRestStepHeight;
    ActorBehaviour::finish();
}
