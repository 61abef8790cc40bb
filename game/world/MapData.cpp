/*
 * Keeps the outermost exit for each map edge and finds an object's slice of the shared command
 * list.
 */
#include "MapData.h"

void MapData::noteEdgeExit(const MapObject& exit) {
    // The first exit fills all four slots; later ones replace it edge by edge. After y 5, an exit
    // at y 2 takes kNorth, and on a tie the earlier one stays.
    auto further = [&](Edge edge, bool isFurther) {
        if (edgeExits[edge].kind != MapObject::kMapExit || isFurther) edgeExits[edge] = exit;
    };
    further(kNorth, exit.y < edgeExits[kNorth].y);
    further(kEast, exit.x + exit.width > edgeExits[kEast].x + edgeExits[kEast].width);
    further(kSouth, exit.y + exit.height > edgeExits[kSouth].y + edgeExits[kSouth].height);
    further(kWest, exit.x < edgeExits[kWest].x);
}

const MapCommand* MapData::commandsOf(const MapObject& object, uint8_t& count) const {
    count = 0;
    // A range that starts at 10 with 3 commands needs a list of at least 13; otherwise count stays
    // 0.
    size_t end = size_t(object.firstCommand) + object.commandCount;
    if (object.commandCount == 0 || end > commands.size()) return nullptr;
    count = object.commandCount;
    return commands.data() + object.firstCommand;
}
