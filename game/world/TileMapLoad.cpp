// The phased load of a map: parse, unload the old one, build, create entities, notify.
#include "EntityFactory.h"
#include "LoadFlags.h"
#include "MapClasses.h"
#include "MapEntity.h"
#include "TMXLoader.h"
#include "TileMap.h"
#include "TileMapLoadListener.h"
#include "Environment.h"
#include "core/Files.h"
#include "core/Log.h"
#include "core/NameHash.h"
#include "core/Scene.h"
#include "flow/Progress.h"
#include <algorithm>

namespace {
// Used when the map leaves its border to the environment but that environment is not found.
constexpr uint8_t kDefaultBorder = 4;
// Minus 90 degrees about the y axis: one turn takes north to east, clockwise seen from above.
constexpr float kQuarterTurn = -1.5707964f;
}  // namespace

bool TileMap::requestLoad(const char* name, int requestFlags, TileMapLoadListener* loadListener) {
    // The map in play is only unloaded once the new one has been read, so a map that
    // cannot be read leaves it as it was.
    const bool playing = loadPhase == kLoaded;
    // Set aside because the new name takes its place before it is known whether the map can be
    // read.
    std::string playingName = std::move(fileName);
    fileName = name ? std::string(name).substr(0, 63) : std::string();
    loadFlags = requestFlags;
    listener = loadListener;
    pending.reset();
    progressIndex = progressEnd = 0;
    loadPhase = kIdle;
    if (parseRequest()) {
        setPhase(kUnload);
        // The first step runs at once and unloads the old map. The caller then repeats advanceLoad
        // until it returns false.
        return advanceLoad();
    }
    const std::string failed = std::move(fileName);
    setPhase(kAborted);
    // Only a map that had finished loading is restored. A failed request that breaks into a
    // running load leaves the phase aborted. The phase is set directly, as setPhase would log the
    // map as newly loaded.
    if (playing) {
        loadPhase = kLoaded;
        fileName = std::move(playingName);
    }
    // Told last, so that a listener asking for the phase already sees the restored one.
    if (listener) listener->mapLoadFailed(failed.c_str());
    return false;
}

bool TileMap::parseRequest() {
    logMessage("\nLoad map requested %s...\n", fileName.c_str());
    if (!hasExtension(fileName.c_str(), "tmx")) {
        logMessage("Unsupported file format: %s\n", fileName.c_str());
        return false;
    }
    TMXLoader loader;
    // Must be set before load(), which drops objects by difficulty as it reads them.
    loader.difficulty = progress().difficulty;
    if (!loader.canLoad(fileName.c_str())) {
        logMessage("Map load unsupported: %s\n", fileName.c_str());
        return false;
    }
    logMessage("Loading map data...\n");
    pending.reset();
    // Reads into `pending`, so `data` and the entities linked to it stay untouched on failure.
    if (!loader.load(fileName.c_str(), pending, loadFlags)) {
        logMessage("Map load aborted: %s\n", fileName.c_str());
        return false;
    }
    return true;
}

void TileMap::setPhase(int32_t next) {
    // A new phase counts its objects from 0, while setting the same phase again keeps the position
    // reached.
    if (next != loadPhase) progressIndex = progressEnd = 0;
    bool changed = next != loadPhase;
    int32_t failed = loadPhase;
    loadPhase = next;
    if (!changed) return;
    if (next == kAborted) logMessage("Tile map aborted on phase %i\n", failed);
    if (next == kLoaded) logMessage("Tile map loaded.\n");
}

bool TileMap::advanceLoad() {
    switch (loadPhase) {
        case kUnload: stepUnload(); break;
        case kBuild: stepBuild(); break;
        case kCreate: stepCreate(); break;
        case kNotify: stepNotify(); break;
        case kLoaded: case kAborted: break;
        // Reached when no load was requested: the idle phase turns into an aborted one.
        default: setPhase(kAborted); break;
    }
    // Relies on the order of the phase numbers: loaded and aborted are the two highest, and both
    // end the load.
    return loadPhase < kLoaded;
}

void TileMap::stepUnload() {
    // The listener comes before clear(), while the old map's objects and flags can still be read.
    if (listener) listener->mapUnloading();
    clear();
    setPhase(kBuild);
}

void TileMap::stepBuild() {
    logMessage("Loading environment...\n");
    // The new data must be in place first, since the terrain reads tiles and heights through this
    // map.
    data = std::move(pending);
    pending.reset();
    const Environment* env = findEnvironment(data.environment);
    // Settled before the border is built below; a border of 0 builds none.
    if (data.border == MapData::kBorderFromEnvironment) data.border = env ? env->border : kDefaultBorder;
    terrain.applyEnvironment(env);
    logMessage("Loading additional layers...\n");
    terrain.applyOverrides(data.layerOverrides);
    size_t last = data.tiles.empty() ? 0 : data.tiles.size() - 1;
    logMessage("Building tiles %i to %i...\n", 0, int(last));
    terrain.build(*this);
    logMessage("Tiles built\n");
    if (data.border) {
        logMessage("Building border...\n");
        terrain.buildBorder(*this);
    }
    setPhase(kCreate);
}

void TileMap::stepCreate() {
    logMessage("Loading entities...\n");
    if (!factory) {
        logMessage("No entity factory specified.\n");
        setPhase(kNotify);
        return;
    }
    size_t count = data.objects.size();
    // Batch size 0 takes all objects in one call. With 120 objects and a batch of 50, three calls
    // end at 50, 100 and 120. Skipped objects count towards the batch too.
    size_t end = batchSize ? std::min(count, progressIndex + batchSize) : count;
    progressEnd = end;
    for (; progressIndex < end; ++progressIndex) {
        MapObject& o = data.objects[progressIndex];
        if ((loadFlags & LoadFlags::kNoActors) && MapClasses::isActor(o.classNumber())) continue;
        if (!factory->accepts(o.classIndex)) continue;
        placeObject(o);
    }
    logMessage("Loaded entities\n");
    if (progressIndex >= count) setPhase(kNotify);
}

void TileMap::placeObject(MapObject& o) {
    vec3 p = cellPoint(o.placedX(), o.placedZ(), 0.5f, 0.5f);
    MapEntity* e = factory->create(o.classIndex);
    // Stored even when null, so the record never keeps an older entity.
    o.entity = e;
    if (!e) return;
    if (e->layer == 0) e->layer = layer;
    float t = data.tileSize, size = float(o.size);
    vec3 s(size);
    // Flips are negative scales, applied along the object's own axes before the quarter turns.
    if (o.flipX) s.x = -s.x;
    if (o.flipZ) s.z = -s.z;
    if (o.size > 1) {
        // A larger object grows east and north from its cell: size 2 with tile size 2 moves the
        // centre by 1 each way, to the middle of its 2 x 2 block.
        p.x += t * 0.5f * (size - 1);
        p.z -= t * 0.5f * (size - 1);
    }
    // Taken after the shift, so the ground under the final centre counts.
    p.y = heightAt(p);
    e->position = p;
    e->rotation = glm::angleAxis(kQuarterTurn * float(o.quarterTurns), vec3(0, 1, 0));
    e->scale = s;
    e->name = o.name.str();
    // Linked before it joins the scene, so that its start-up already sees its commands.
    e->map = this;
    // Points into the data.objects vector, which must not grow or move while its entities are
    // linked.
    e->mapObject = &o;
    e->owner = this;
    // Without a scene the entity waits until onAdded puts it there.
    if (scene) {
        scene->add(e);
        e->owner = this;
    }
}

void TileMap::stepNotify() {
    logMessage("Notifying load listener...\n");
    // The listener is called before the load sequences run and while the phase is still kNotify.
    if (listener) listener->mapLoaded(fileName.c_str());
    if (!(loadFlags & LoadFlags::kNoCommands)) {
        logMessage("Loading sequences...\n");
        for (const MapObject& a : data.areas) {
            if (a.kind != MapObject::kLoad) continue;
            if (a.nameKey) {
                bool on = progress().hasFlag(a.nameKey);
                setFlag(a.id, on);
                // A named load area runs only when progress holds its flag; an unnamed one runs on
                // every load.
                if (!on) continue;
            }
            if (!a.commandCount) continue;
            // A sequence must not request another map from here: a successful request clears
            // data.areas at once, under this loop.
            if (listener && listener->runSequence(a)) logMessage("Running sequence %i...\n", a.id);
            else logMessage("Sequence %i not run: nothing runs sequences here\n", a.id);
        }
    }
    logMessage("Map loaded.\n\n");
    setPhase(kLoaded);
}

void TileMap::clear() {
    logMessage("Clearing meshes...\n");
    terrain.clear();
    logMessage("Clearing entities...\n");
    for (size_t i = data.objects.size(); i-- > 0;) {
        MapEntity* e = data.objects[i].entity;
        // Unlinked before destroy(), so code run by it no longer finds the entity through its
        // record.
        data.objects[i].entity = nullptr;
        if (!e) continue;
        if (isAlive(e) && scene && e->scene == scene) {
            e->destroy();
        } else {
            // It lives on elsewhere (a container, another scene): its record is about to go.
            e->mapObject = &noMapObject();
            e->name = nullptr;
        }
    }
    // Comes after the loop, since the records hold the entity links. `pending` is left alone, as
    // it may already hold the next map.
    data.reset();
    clearFlags();
    // Lets checkCleared fire again for the next map.
    clearedLatch = false;
}
