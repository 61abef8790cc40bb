#pragma once
#include "world/MapData.h"

// Calls visit(object) for every object and area of the map.
template <typename Visit>
void forEachObject(const MapData& data, Visit visit) {
    for (const std::vector<MapObject>* list : {&data.objects, &data.areas})
        for (const MapObject& o : *list) visit(o);
}

// Calls visit(object, command) for every command of every object and area of the map.
template <typename Visit>
void forEachCommand(const MapData& data, Visit visit) {
    forEachObject(data, [&](const MapObject& o) {
        uint8_t count = 0;
        const MapCommand* commands = data.commandsOf(o, count);
        for (uint8_t i = 0; i < count; ++i) visit(o, commands[i]);
    });
}
