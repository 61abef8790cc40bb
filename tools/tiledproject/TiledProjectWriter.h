#pragma once
#include <string>

// The Tiled files that tell the editor the game's object classes: the objects tileset,
// whose tile N is class N + 2, and the project with the property types they use.
class TiledProjectWriter {
public:
    std::string tileset() const;
    std::string project() const;
};
