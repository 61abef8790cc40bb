/*
 * Reads terrain layers and environments from an XML file into one static table and finds them by
 * hashed name. The first lookup with a usable id loads the table. Layers must be read before
 * environments, because an environment stores pointers to layers of the same table. When loading
 * stops early, a message is logged and what was read so far stays; the table still counts as
 * loaded, so later lookups don't open the file again.
 */
#include "Environment.h"
#include "core/Files.h"
#include "core/Log.h"
#include "core/NameHash.h"
#include <cstdio>
#include <deque>
#include <vector>

namespace {
constexpr const char* kEnvironmentFile = "data/environment.xml";

struct EnvironmentTable {
    bool loaded = false;
    // A deque keeps layer addresses stable while environments point at them.
    std::deque<TerrainLayer> layers;
    std::vector<Environment> environments;
};

EnvironmentTable& table() {
    static EnvironmentTable t;
    return t;
}

// An absent attribute leaves the path at the value it had.
void setPath(MapPath& path, const tinyxml2::XMLElement* e, const char* attribute) {
    if (const char* v = e->Attribute(attribute)) path.set(v);
}

const TerrainLayer* layerById(const EnvironmentTable& t, uint16_t id) {
    // Id 0 means no layer, so it can't match an entry whose own id is 0.
    if (!id) return nullptr;
    for (const TerrainLayer& l : t.layers)
        if (l.id == id) return &l;
    return nullptr;
}

void readLayers(EnvironmentTable& t, const tinyxml2::XMLElement* layers) {
    for (auto* e = layers->FirstChildElement("layer"); e; e = e->NextSiblingElement("layer")) {
        TerrainLayer& l = t.layers.emplace_back();
        l.id = nameHash(e->Attribute("id"));
        setPath(l.surface, e, "surf");
        setPath(l.edge, e, "edge");
        setPath(l.tree, e, "tree");
        setPath(l.tree1, e, "tree1");
        setPath(l.tree2, e, "tree2");
        setPath(l.shader, e, "shader");
        l.slip = e->FloatAttribute("slip", 0.0f);
        l.damage = uint8_t(e->IntAttribute("damage", 0));
    }
}

void readEnvironments(EnvironmentTable& t, const tinyxml2::XMLElement* envs) {
    for (auto* e = envs->FirstChildElement("env"); e; e = e->NextSiblingElement("env")) {
        Environment& env = t.environments.emplace_back();
        env.id = nameHash(e->Attribute("id"));
        env.border = uint8_t(e->IntAttribute("border", 0));
        // The buffer holds 16 characters and the terminator; a longer name is cut, and a missing
        // attribute gives an empty string.
        snprintf(env.music, sizeof env.music, "%s", e->Attribute("music") ? e->Attribute("music") : "");
        for (int s = 0; s < Environment::kSlots; ++s) {
            char attribute[8];
            // Slots count from 0 and attributes from 1: slot 0 reads "layer1" and slot 6 reads
            // "layer7". Six characters and the terminator fit the buffer of 8.
            snprintf(attribute, sizeof attribute, "layer%d", s + 1);
            env.layers[s] = layerById(t, nameHash(e->Attribute(attribute)));
        }
        const char* water = e->Attribute("water");
        // Replaces what the loop put in slot 6. An environment without a "water" attribute uses
        // the layer whose id is "water".
        env.layers[Environment::kWaterSlot] = layerById(t, nameHash(water ? water : "water"));
    }
}

void load(EnvironmentTable& t) {
    // Replacing the table destroys the old layers and environments, so pointers from earlier
    // lookups must be fetched again after a reload.
    t = EnvironmentTable();
    t.loaded = true;
    tinyxml2::XMLDocument doc;
    loadXml(kEnvironmentFile, doc);
    if (doc.Error() || !doc.RootElement()) {
        logMessage("Couldn't load environement\n");
        return;
    }
    const tinyxml2::XMLElement* root = doc.FirstChildElement("environment");
    if (!root) {
        logMessage("Couldn't find valid environment in file.\n");
        return;
    }
    const tinyxml2::XMLElement* layers = root->FirstChildElement("layers");
    if (!layers) {
        logMessage("Couldn't find valid layers in file.\n");
        return;
    }
    readLayers(t, layers);
    const tinyxml2::XMLElement* envs = root->FirstChildElement("envs");
    if (!envs) {
        logMessage("Couldn't find valid envs in file.\n");
        return;
    }
    readEnvironments(t, envs);
}

EnvironmentTable& loadedTable() {
    EnvironmentTable& t = table();
    if (!t.loaded) load(t);
    return t;
}
}  // namespace

const Environment* findEnvironment(uint16_t id) {
    if (!id) return nullptr;
    // When two environments share an id, the one earlier in the file is found.
    for (const Environment& e : loadedTable().environments)
        if (e.id == id) return &e;
    return nullptr;
}

const TerrainLayer* findTerrainLayer(uint16_t id) { return layerById(loadedTable(), id); }

void reloadEnvironments() { load(table()); }
