// fuzz-sources: game/world/TMXLoader.cpp game/world/MapData.cpp game/world/MapObject.cpp game/world/MapStr.cpp game/world/MapTile.cpp game/world/ScriptParser.cpp game/world/TileLayerData.cpp game/world/TilesetGids.cpp engine/core/Files.cpp engine/core/NameHash.cpp engine/core/Log.cpp
#include "core/Files.h"
#include "world/MapData.h"
#include "world/TMXLoader.h"
#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

// Map files come from level designers and players' folders; any bytes must load or be
// refused with a message, and nothing may be stored past the map's lists.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string folder = [] {
        std::string f = "/tmp/orvath-fuzz-tmx-" + std::to_string(getpid()) + "/";
        mkdir(f.c_str(), 0700);
        setBasePath(f);
        return f;
    }();
    static FILE* quiet = freopen("/dev/null", "w", stdout);
    (void)quiet;
    FILE* out = fopen((folder + "fuzz.tmx").c_str(), "wb");
    if (!out) return 0;
    fwrite(data, 1, size, out);
    fclose(out);
    for (int flags : {0, 1}) {
        MapData map;
        TMXLoader loader;
        loader.difficulty = uint8_t(flags * 2);
        if (!loader.load("fuzz.tmx", map, flags)) continue;
        if (map.tiles.size() != size_t(map.width) * map.height) __builtin_trap();
        for (const MapObject& o : map.areas) {
            uint8_t count = 0;
            map.commandsOf(o, count);
        }
    }
    return 0;
}
