/*
 * Refills health in begin() and, with the inherited isDone(), is over at once.
 */
#include "RefillHeartStep.h"
#include "actors/Actor.h"

RefillHeartStep::RefillHeartStep(Actor* player) : player(player) {}

void RefillHeartStep::begin() {
    if (Actor* a = player.get()) a->health = a->maxHealth;
}
