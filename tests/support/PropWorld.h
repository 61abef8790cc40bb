#pragma once
// The actor test world with map objects: props placed on cells with ids, flags and
// commands as a map file would give them.
#include "ActorWorld.h"
#include "world/MapCommand.h"
#include "world/MapObject.h"
#include <initializer_list>

class PropWorld : public ActorWorld {
protected:
    void SetUp() override;

    // The centre of cell (x, z) on the ground.
    vec3 cell(int x, int z) const;
    // An object record of the map: class, cell, id, flag and commands.
    MapObject& object(int32_t classNumber, int x, int z, uint8_t id, uint16_t flag = 0,
                      std::initializer_list<MapCommand> commands = {});
    // The entity made for a new object of that class, placed on its cell and started.
    template <class T>
    T* spawn(int x, int z, uint8_t id, uint16_t flag = 0, std::initializer_list<MapCommand> commands = {}) {
        T* e = new T();
        MapObject& o = object(e->classId, x, z, id, flag, commands);
        e->mapObject = &o;
        o.entity = e;
        place(e, cell(x, z));
        frame();
        return e;
    }
    // The cell an entity stands in.
    TileMap::Cell cellOf(const Entity* e) const { return map.cellAt(e->position); }
};
