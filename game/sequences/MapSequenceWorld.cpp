// What a map sequence looks up in the map and the scene: objects, characters, texts.
#include "MapSequence.h"
#include "actors/Actor.h"
#include "core/Scene.h"
#include "world/MapClasses.h"
#include "world/TileMap.h"

namespace {
constexpr float kPlayerSearch = 1000.0f;
}  // namespace

// Walks all entities and compares squared distances, so the limit is 1000 squared. Removed entries
// are skipped before their mask is read. At equal distance the later entity wins.
Actor* MapSequence::findPlayer() const {
    Scene* scene = map->scene;
    if (!scene) return nullptr;
    Actor* best = nullptr;
    float bestDistance = kPlayerSearch * kPlayerSearch;
    for (Entity* e : scene->entities) {
        if (!e || e == &kRemovedEntity || !(e->categoryMask & Actor::kPlayerSide)) continue;
        if (!isLivingActor(e) || !isDrawable(e)) continue;
        float d = glm::dot(e->position, e->position);
        if (d <= bestDistance) {
            bestDistance = d;
            best = static_cast<Actor*>(e);
        }
    }
    return best;
}

bool MapSequence::isActorObject(const MapObject* o) {
    // The class number is asked for only once the object is known to be a model.
    return o && o->kind == MapObject::kModel && MapClasses::isActor(o->classNumber());
}

Actor* MapSequence::subjectActor() const { return subjectObject ? asActor(subjectObject->entity) : nullptr; }

// Objects come before areas, so an object hides an area with the same id.
MapObject* MapSequence::findObject(uint8_t id) const {
    if (MapObject* o = map->objectById(id)) return o;
    return map->areaById(id);
}

Actor* MapSequence::actorOf(uint8_t id) const {
    MapObject* o = map->objectById(id);
    return o && MapClasses::isActor(o->classNumber()) ? asActor(o->entity) : nullptr;
}

const char* MapSequence::mapString(uint8_t index) const {
    // An index past the table gives null, which the commands take as nothing to do.
    return index < map->data.strings.size() ? map->data.strings[index].str() : nullptr;
}

// Never null while no object is running, since the result goes straight into log formats.
const char* MapSequence::objectName() const { return current ? current->name.str("") : ""; }
