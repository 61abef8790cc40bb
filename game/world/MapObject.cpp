/*
 * Finds an object's kind by comparing the 16-bit hash of its type text with those of a fixed
 * table.
 */
#include "MapObject.h"
#include "core/NameHash.h"

int32_t mapObjectKind(const char* text) {
    struct Entry {
        const char* name;
        int32_t kind;
    };
    static constexpr Entry kKinds[] = {
        {"map", MapObject::kMapExit}, {"trigger", MapObject::kTrigger}, {"message", MapObject::kMessage},
        {"load", MapObject::kLoad},   {"model", MapObject::kModel},     {"spawn", MapObject::kSpawn},
    };
    uint16_t key = nameHash(text);
    if (!key) return MapObject::kNone;
    // The first row with an equal key wins, so an added name needs a key of its own.
    for (const Entry& e : kKinds)
        if (nameHash(e.name) == key) return e.kind;
    return MapObject::kNone;
}
