#pragma once
#include "scene/EntityRef.h"
#include "world/MapEntityFactory.h"
#include <cstdint>
#include <vector>

class Actor;
class TileMap;

// The townsfolk who follow the player from map to map. Membership lives in progress
// flags, so it outlasts map changes and saves; the members themselves belong to one
// map: the party destroys them when it unloads and makes them anew beside the player
// when the next one has loaded.
class Party {
public:
    static constexpr int32_t kFirstClass = 26, kLastClass = 31;
    static constexpr float kFollowSpeed = 6.5f;

    void setLeader(Actor* a) { leader = a; }
    bool isPartyMember(uint16_t classNumber) const;
    void takeMap(TileMap* m);
    bool joinClass(int32_t classNumber);
    bool addMember(Actor* a);
    bool removeClass(int32_t classNumber);
    void clearMembers();
    Actor* findThreat(const Actor* follower) const;
    // The listed members still alive, in joining order.
    std::vector<Actor*> liveMembers() const;

    // The progress flag that marks a class as a member.
    static uint16_t membershipFlag(int32_t classNumber);

private:
    MapEntityFactory factory;
    EntityRef<Actor> leader;
    TileMap* map = nullptr;
    std::vector<EntityRef<Actor>> members;
};

// The program-wide party.
Party& party();
