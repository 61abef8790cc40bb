/*
 * Gives townspeople their shared defaults and decides whether one should turn to the player. Each
 * resetMotion searches the map commands again for a speaking object, because the jumps depend on
 * flags that can change.
 */
#include "NPCActor.h"
#include "behaviours/FacingBehaviour.h"
#include "world/MapCommand.h"
#include "world/MapObject.h"
#include "world/TileMap.h"
#include <algorithm>

NPCActor::NPCActor(int32_t classNumber) : Actor(classNumber) {
    categoryMask = kTownSide;
    removable = false;
    stepDistance = 2.0f;
    stepGain = 0.5f;
}

void NPCActor::loadLook(const char* file, float scale, const char* texture) {
    loadModelFile(file, "models/blacksmith.iqm", scale, texture);
}

void NPCActor::update(float dt) {
    Actor::update(dt);
    // Clamped after the base update, so its movement cannot leave the actor below 0.3.
    position.y = std::max(position.y, 0.3f);
}

void NPCActor::resetMotion() {
    Actor::resetMotion();
    sayObject = findSayObject();
    // A set flag on the speaking object prevents the greeting, and an existing behaviour is never
    // covered by a facing one.
    if (sayObject && map && !map->hasFlag(uint8_t(sayObject->flag)) && behaviours.empty())
        pushBehaviour(new FacingBehaviour(this), false);
}

MapObject* NPCActor::findSayObject() const {
    if (!map) return nullptr;
    MapObject* object = mapObject;
    // The hop limit ends jump cycles: with kSayHops at 4, at most five objects are examined.
    for (int hop = 0; object && hop <= kSayHops; ++hop) {
        uint8_t count = 0;
        const MapCommand* commands = map->data.commandsOf(*object, count);
        const MapCommand* end = commands + count;
        if (std::any_of(commands, end, [](const MapCommand& c) { return c.code == MapCommand::kSay; }))
            return object;
        // The first jump whose condition holds wins, in command order.
        const MapCommand* jump = std::find_if(commands, end, [this](const MapCommand& c) {
            return c.code == MapCommand::kThen || (c.code == MapCommand::kIf && map->hasFlag(c.argument)) ||
                   (c.code == MapCommand::kIfNot && !map->hasFlag(c.argument));
        });
        object = jump != end ? map->objectById(jump->value) : nullptr;
    }
    return nullptr;
}
