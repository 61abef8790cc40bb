#pragma once
#include "scene/EntityRef.h"
#include <cstddef>
#include <vector>

class Actor;

// The actors fighting the player right now; the fight music follows its size. An
// actor deleted while listed simply drops out.
class EngagedList {
public:
    static EngagedList& get();

    void engage(Actor* a);
    void remove(const Actor* a);
    void disengageAll();
    size_t count() const;
    void clear() { entries.clear(); }
    bool contains(const Actor* a) const;

private:
    std::vector<EntityRef<Actor>> entries;
    bool disengaging = false;
};

void engage(Actor* a);
void disengageFromList(const Actor* a);
void disengageAll();
size_t engagedCount();
void clearEngaged();
