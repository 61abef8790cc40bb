/*
 * Converts between map names, paths and name keys by way of the file stem, so folder and extension
 * do not count.
 */
#include "MapPaths.h"
#include "core/Files.h"
#include "core/NameHash.h"
#include <cstdio>

std::string mapPath(const char* name) {
    char path[128];
    snprintf(path, sizeof path, "maps/%s.tmx", fileStem(name, false).c_str());
    return path;
}

uint16_t mapNameKey(const std::string& path) { return nameHash(fileStem(path.c_str(), false).c_str()); }

std::string mapPathByHash(uint16_t key) {
    DirectoryHandle* folder = openDirectory("maps");
    std::string found;
    while (const char* entry = nextDirectoryName(folder)) {
        // Keys have 16 bits, so two stems can share one; the first entry listed wins.
        if (nameHash(fileStem(entry, false).c_str()) == key) {
            found = mapPath(entry);
            break;
        }
    }
    closeDirectory(folder);
    return found;
}
