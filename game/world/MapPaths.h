#pragma once
#include <cstdint>
#include <string>

// "maps/<stem>.tmx" for a map name given with or without folder and extension.
std::string mapPath(const char* name);
// The name key of a map given by path or name: its file stem's.
uint16_t mapNameKey(const std::string& path);
// The path of the map in "maps" whose file stem has this name key; empty if none.
std::string mapPathByHash(uint16_t key);
