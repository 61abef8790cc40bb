/*
 * Loads the world map's cells from XML into one table and answers look-ups by index or by grid
 * position. The look-ups load the table themselves on first use, so callers need no set-up call.
 * The pointers they return lead into the shared vector, so a forced reload makes them stale.
 * Environment icons are worked out apart from the table, from the hash of the name.
 */
#include "WorldMap.h"
#include "DataTable.h"
#include "FixedText.h"
#include "ProgressKeys.h"
#include "core/Log.h"
#include "core/NameHash.h"
#include <tinyxml2.h>
#include <vector>

namespace {
std::vector<WorldMapCell>& cells() {
    static std::vector<WorldMapCell> table;
    return table;
}

bool loaded = false;

// A missing number attribute reads as 0 and a missing shortcut as false, so a sparse element still
// makes a cell.
WorldMapCell readCell(const tinyxml2::XMLElement* e) {
    WorldMapCell c;
    c.x = int16_t(e->IntAttribute("x"));
    c.y = int16_t(e->IntAttribute("y"));
    c.id = e->IntAttribute("id");
    copyFixed(c.name, e->Attribute("name"));
    c.key = nameHash(e->Attribute("name"));
    c.prev = nameHash(e->Attribute("prev"));
    c.px = int16_t(e->IntAttribute("px"));
    c.py = int16_t(e->IntAttribute("py"));
    c.env = nameHash(e->Attribute("env"));
    c.shortcut = e->BoolAttribute("shortcut");
    c.dragon = nameHash(e->Attribute("dragon"));
    c.cooler = nameHash(e->Attribute("cooler"));
    if (const char* collect = e->Attribute("collect")) c.collect = collectableKeyFromText(collect);
    return c;
}

void readWorldMap() {
    // Emptied before the file is opened: a reload that fails leaves no cells, not the old ones.
    cells().clear();
    tinyxml2::XMLDocument doc;
    const tinyxml2::XMLElement* root =
        loadDataTable("data/worldmap.xml", "map", doc, "Couldn't load world map", "Couldn't find valid map in file.");
    if (!root) return;
    const tinyxml2::XMLElement* group = root->FirstChildElement("objectgroup");
    if (!group) {
        logMessage("Couldn't find valid objectgroup in file.");
        return;
    }
    // A 16-bit index addresses the table.
    for (const tinyxml2::XMLElement* e = group->FirstChildElement("object"); e && cells().size() <= UINT16_MAX;
         e = e->NextSiblingElement())
        cells().push_back(readCell(e));
}
}  // namespace

void loadWorldMap(bool force) {
    if (loaded && !force) return;
    // A broken table is reported once, not on every look-up.
    loaded = true;
    readWorldMap();
}

size_t worldMapCellCount() {
    loadWorldMap(false);
    return cells().size();
}

const WorldMapCell* worldMapCell(uint16_t index) {
    loadWorldMap(false);
    // Also covers a table that failed to load: with no cells, every index gives null.
    return index < cells().size() ? &cells()[index] : nullptr;
}

// Scans in file order, so of two cells at one position the earlier is found; null when there is
// none.
const WorldMapCell* worldMapCellAt(int16_t x, int16_t y) {
    loadWorldMap(false);
    for (const WorldMapCell& c : cells())
        if (c.x == x && c.y == y) return &c;
    return nullptr;
}

// The icon is 16 plus the place in the list: "snow" is at index 2 and gives 18. Reordering the
// names would therefore change the tiles.
uint8_t environmentIcon(uint16_t envKey) {
    static const char* const kEnvironments[] = {"grassland", "forest", "snow", "hot", "cold", "black", "tower"};
    constexpr uint8_t kFirstIcon = 16;
    for (uint8_t i = 0; i < sizeof kEnvironments / sizeof kEnvironments[0]; ++i)
        if (envKey != 0 && envKey == nameHash(kEnvironments[i])) return uint8_t(kFirstIcon + i);
    return 0;
}
