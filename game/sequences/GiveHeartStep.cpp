#include "GiveHeartStep.h"
#include "actors/Actor.h"
#include "flow/Progress.h"

#include <algorithm>

namespace {
// Health counts half hearts; the byte never wraps.
constexpr int kHeart = 2;
constexpr int kMostHealth = 254;

// The inventory bytes the actor's stats fill; the rest of the record stays as it is.
void storeStats(const Actor& a) {
    Progress& p = progress();
    uint8_t bytes[Progress::kInventorySize];
    std::copy(std::begin(p.inventory), std::end(p.inventory), bytes);
    bytes[0] = a.health;
    bytes[1] = a.maxHealth;
    bytes[2] = a.chicken;
    bytes[Progress::kCoolerLevelByte] = a.eskyLevel;
    bytes[4] = uint8_t(a.weaponType);
    p.storeInventory(bytes);
}
}  // namespace

GiveHeartStep::GiveHeartStep(const char* text, Actor* player) : SayMessageStep(text), player(player) {}

void GiveHeartStep::begin() {
    SayMessageStep::begin();
    Actor* a = player.get();
    if (!a) return;
    a->maxHealth = uint8_t(std::min(a->maxHealth + kHeart, kMostHealth));
    a->health = a->maxHealth;
    storeStats(*a);
}
