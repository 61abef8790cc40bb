/*
 * Runs each map file through a series of checks and gathers the findings in one list. The file's
 * name and XML text are examined first, then the game's loader reads it, and the checks on loaded
 * data follow only if that succeeds. Loaded maps are cached by normalised absolute path, so
 * following an exit to a neighbouring map reuses an earlier load.
 */
#include "MapLint.h"
#include "MapExits.h"
#include "MapPlacement.h"
#include "MapReferences.h"
#include "ScriptCheck.h"
#include "StdoutCapture.h"
#include "WalkReach.h"
#include "core/Files.h"
#include "world/MapData.h"
#include "world/MapStr.h"
#include "world/TMXLoader.h"
#include <filesystem>
#include <sstream>

namespace fs = std::filesystem;

namespace {
// The hardest difficulty keeps every object.
constexpr uint8_t kEveryObject = 2;

// The loader's own notes on a map that did load, except those the script check words better.
void addLoaderNotes(const std::string& file, const std::string& log, Findings& out) {
    std::istringstream lines(log);
    std::string line;
    // The prefix test matches only at the start of a line, so a note with those words further in
    // is still reported.
    while (std::getline(lines, line))
        if (!line.empty() && line.rfind("No value on", 0) != 0)
            addMapFinding(out, file, "the loader says: %s", line.c_str());
}

// The game cuts a longer stem to what a map name record holds; exits, --map and saved games
// would then name a map that is not there.
void checkStem(const std::string& file, Findings& out) {
    constexpr size_t kNameChars = MapName::kCapacity - 1;
    const std::string stem = fs::path(file).stem().string();
    if (stem.size() > kNameChars)
        addMapFinding(out, file,
                      "its name \"%s\" has %zu characters; the game keeps %zu of a map's name, so exits, --map "
                      "and saved games cannot find it",
                      stem.c_str(), stem.size(), kNameChars);
}
}  // namespace

MapLint::MapLint() = default;
// Defined here because destroying the cached unique_ptrs needs the complete MapData, which the
// header only forward-declares.
MapLint::~MapLint() = default;

const MapData* MapLint::load(const std::string& path, std::string* log) {
    const std::string key = fs::absolute(path).lexically_normal().string();
    auto known = maps.find(key);
    // A caller who wants the log gets a fresh load, since the cache keeps no loader text. That
    // replaces the cached entry, so pointers returned earlier for the same path become invalid.
    if (known != maps.end() && !log) return known->second.get();
    auto data = std::make_unique<MapData>();
    StdoutCapture capture;
    TMXLoader loader;
    loader.difficulty = kEveryObject;
    const bool loaded = fs::is_regular_file(key) && loader.load(key.c_str(), *data, 0);
    if (log) *log = capture.text();
    // A failure is cached as null too, so later lookups without a log don't retry it.
    maps[key] = loaded ? std::move(data) : nullptr;
    return maps[key].get();
}

void MapLint::check(const std::string& path) {
    checkStem(path, found);
    // Parsed separately from the loader, so script findings appear even for a map the loader
    // rejects.
    tinyxml2::XMLDocument doc;
    loadXml(fs::absolute(path).string(), doc);
    if (const tinyxml2::XMLElement* map = doc.FirstChildElement("map")) checkScripts(path, map, found);
    std::string log;
    const MapData* data = load(path, &log);
    if (!data) {
        if (log.empty()) log = "no such file";
        while (!log.empty() && log.back() == '\n') log.pop_back();
        addMapFinding(found, path, "the game cannot load it: %s", log.c_str());
        return;
    }
    addLoaderNotes(path, log, found);
    checkReferences(path, *data, found);
    checkFlagTable(path, *data, found);
    checkTestedFlags(path, *data, found);
    checkReservedFlags(path, *data, found);
    checkClearedTrigger(path, *data, found);
    const fs::path folder = fs::path(path).parent_path();
    // Passes no log, so an exit back to this same map returns the cached entry and `data` stays
    // valid.
    checkExits(path, *data, [&](const std::string& stem) { return load((folder / (stem + ".tmx")).string()); }, found);
    checkPlacement(path, *data, WalkReach(*data), found);
}
