/*
 * Rocks a signpost until the map flag of its message object is set. start() follows the object's
 * commands to find that message and keeps its id and the resting rotation, and update() checks the
 * flag each frame before it wobbles the sign.
 */
#include "PropSign.h"
#include "world/MapObject.h"
#include "world/TileMap.h"
#include <cmath>

namespace {
const PropLook kLook{0.72f, "models/sign.iqm", "mats/woodboard.png", 1.0f, Collider::kSolid,
                     vec3(0.0f), vec3(0.0f), 0.5f, Shadow::kCircle};
}

void PropSign::start() {
    startWith(kLook);
    messageObject = findMessageObject();
    messageId = messageObject ? messageObject->id : 0;
    baseRotation = rotation;
}

MapObject* PropSign::findMessageObject() const {
    if (!map) return nullptr;
    MapObject* o = mapObject;
    // The hop limit ends the search even when objects jump to each other in a circle.
    for (int hop = 0; o && hop < kMaxHops; ++hop) {
        uint8_t count = 0;
        const MapCommand* commands = map->data.commandsOf(*o, count);
        MapObject* next = nullptr;
        for (uint8_t i = 0; i < count && !next; ++i) {
            const MapCommand& c = commands[i];
            if (c.code == MapCommand::kSay) return o;
            // A conditional jump counts only if its flag test passes now; start() keeps the
            // result, so later flag changes do not alter the choice.
            bool jumps = c.code == MapCommand::kThen || (c.code == MapCommand::kIf && map->hasFlag(c.argument)) ||
                         (c.code == MapCommand::kIfNot && !map->hasFlag(c.argument));
            if (!jumps) continue;
            // The target id is looked up among the objects first, then the areas. If neither has
            // it, the loop goes on to the next command.
            next = map->objectById(c.value);
            if (!next) next = map->areaById(c.value);
        }
        o = next;
    }
    return nullptr;
}

void PropSign::update(float dt) {
    if (map && messageId && map->hasFlag(messageId)) return;
    wobbleTime += dt;
    // The id shifts the phase so that neighbouring signs do not rock in step; the swing is at most
    // 0.1 radian.
    float turn = std::sin(wobbleTime * 5.0f + float(mapObject->id) * 0.1f) * 0.1f;
    rotation = baseRotation * glm::angleAxis(turn, vec3(0.0f, 0.0f, 1.0f));
}
