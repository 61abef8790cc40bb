/*
 * Keeps a chain of follower actors in step with progress flags across maps. takeMap recreates each
 * flagged class through joinClass, which builds the actor and passes it to addMember to be placed
 * and given its behaviour. The leader should be set before takeMap, because the first follower is
 * placed behind it, and clearMembers must run while the map's objects still exist. members holds
 * references, and liveMembers filters out those whose actor has gone.
 */
#include "Party.h"
#include "actors/Actor.h"
#include "behaviours/FollowBehaviour.h"
#include "core/NameHash.h"
#include "core/Scene.h"
#include "flow/Progress.h"
#include "scene/Collider.h"
#include "world/EntityAxes.h"
#include "world/MapObject.h"
#include "world/TileMap.h"

namespace {
constexpr uint32_t kAxe = 44;
constexpr float kThreatRangeSq = 16.0f;
}  // namespace

Party& party() {
    static Party instance;
    return instance;
}

// The sum is cut to 16 bits, and neighbouring classes get neighbouring flags.
uint16_t Party::membershipFlag(int32_t classNumber) { return uint16_t(nameHash("party") + classNumber); }

bool Party::isPartyMember(uint16_t classNumber) const { return progress().hasFlag(membershipFlag(classNumber)); }

void Party::takeMap(TileMap* m) {
    map = m;
    for (int32_t c = kFirstClass; c <= kLastClass; ++c)
        if (isPartyMember(uint16_t(c))) joinClass(c);
}

std::vector<Actor*> Party::liveMembers() const {
    std::vector<Actor*> out;
    for (const EntityRef<Actor>& m : members)
        if (Actor* a = m.get()) out.push_back(a);
    return out;
}

bool Party::joinClass(int32_t c) {
    for (Actor* a : liveMembers())
        if (a->classId == c) return false;
    // Factory numbers lie two below class numbers, so class 26 asks for 24; anything under 2 would
    // wrap round in the byte.
    if (!map || c < 2 || !factory.accepts(uint8_t(c - 2))) return false;
    MapEntity* made = factory.create(uint8_t(c - 2));
    if (!made) return false;
    if (!made->isType(Actor::kActorTypeId)) {
        delete made;
        return false;
    }
    Actor* a = static_cast<Actor*>(made);
    a->classId = c;
    a->setWeapon(kAxe);
    return addMember(a);
}

bool Party::addMember(Actor* a) {
    if (!a) return false;
    for (Actor* m : liveMembers())
        if (m->classId == a->classId) return false;
    progress().setFlag(membershipFlag(a->classId), true);
    std::vector<Actor*> listed = liveMembers();
    // Taken before the newcomer is listed, or it would end up following itself.
    Actor* ahead = listed.empty() ? leader.get() : listed.back();
    a->pushBehaviour(new FollowBehaviour(a, ahead, kFollowSpeed, true), true);
    if (a->map != map && map) {
        members.emplace_back(a);
        if (ahead) {
            a->position = ahead->position - forwardOf(*ahead);
            a->rotation = ahead->rotation;
        }
        if (map->scene) map->scene->add(a);
        a->map = map;
        // A member stands in for the townee the map places of its class, who would
        // otherwise be there twice. Nothing else owns that townee once it is off the map.
        if (MapObject* o = map->objectOfClass(a->classId)) {
            if (o->entity) {
                o->entity->destroy();
                o->entity = a;
                o->commandCount = 0;
                a->mapObject = o;
            }
        }
    }
    a->removable = false;
    a->shadowSize = 0.0f;
    a->owner = this;
    return true;
}

bool Party::removeClass(int32_t c) {
    // The flag is cleared even when no live member is found; the result reports only the live one.
    progress().setFlag(membershipFlag(c), false);
    for (Actor* a : liveMembers()) {
        if (a->classId != c) continue;
        a->pushBehaviour(nullptr, true);
        a->setCollider(Collider::kSolid, vec3(0.0f), vec3(0.0f));
        return true;
    }
    return false;
}

void Party::clearMembers() {
    for (Actor* a : liveMembers()) {
        // The map object must let go of the actor before it is destroyed.
        if (a->mapObject && a->mapObject->entity == a) a->mapObject->entity = nullptr;
        a->destroy();
    }
    members.clear();
    // The members go with their map; the next map is handed over by takeMap.
    map = nullptr;
}

Actor* Party::findThreat(const Actor* follower) const {
    if (!map || !map->scene || !follower) return nullptr;
    std::vector<Actor*> listed = liveMembers();
    Actor* found = nullptr;
    for (Entity* e : map->scene->entities) {
        if (!isActor(e) || e->categoryMask != Actor::kHostileSide) continue;
        vec3 d = e->position - follower->position;
        // The range is squared: an offset of 3 and 2 gives 13, inside 16, so the reach is 4 units.
        if (glm::dot(d, d) > kThreatRangeSq) continue;
        bool taken = false;
        for (const Actor* m : listed)
            if (isDrawable(m) && m->getTarget() == e) taken = true;
        // Each later match replaces the earlier one, so scene order decides, not distance.
        if (!taken) found = static_cast<Actor*>(e);
    }
    return found;
}
