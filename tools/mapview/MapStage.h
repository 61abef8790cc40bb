#pragma once
#include "core/Scene.h"
#include "world/MapEntityFactory.h"
#include "world/TileMap.h"
#include <string>

class GraphicsContext;

// A map loaded into a scene of its own as the game places it, ready to be drawn.
class MapStage {
public:
    MapStage();
    // A map name (maps/NAME.tmx) or a file ending in .tmx, relative to the game's folder
    // like every data path. False after saying which map did not load.
    bool load(const std::string& name);
    // One frame of the scene through the active camera, not yet presented.
    void draw(GraphicsContext& graphics);

    Scene scene;
    TileMap map;

private:
    MapEntityFactory factory;
};
