/*
 * Parses the XML of a cue file into entries a player can turn into cues. Old entries go first, so
 * a failed parse leaves the list empty.
 */
#include "MusicCueFile.h"
#include "core/Log.h"
#include "core/NameHash.h"
#include <tinyxml2.h>

bool MusicCueFile::parse(const char* text, size_t size, const char* path) {
    entries.clear();
    tinyxml2::XMLDocument doc;
    if (!text || size == 0 || doc.Parse(text, size) != tinyxml2::XML_SUCCESS) {
        logMessage("Couldn't load music cues from %s\n", path);
        return false;
    }
    tinyxml2::XMLElement* root = doc.FirstChildElement("music");
    if (!root) {
        logMessage("Couldn't find valid cue  s in file %s\n", path);
        return false;
    }
    // A cue without its own volume takes the root's, and a root without one means 480.
    defaultVolume = uint16_t(root->UnsignedAttribute("volume", 480));
    for (tinyxml2::XMLElement* e = root->FirstChildElement("cue"); e; e = e->NextSiblingElement()) {
        Entry entry;
        const char* file = e->Attribute("file");
        entry.file = file ? file : "";
        entry.volume = e->UnsignedAttribute("volume", defaultVolume);
        entry.cue.name = nameHash(e->Attribute("save"));
        // Every value from 1 up is stored as 1; zero, negative or absent becomes 0.
        entry.cue.persistent = e->IntAttribute("persistant", 0) >= 1 ? 1 : 0;
        entry.cue.environment = nameHash(e->Attribute("env"));
        entry.cue.readOrders(e->Attribute("music"));
        entries.push_back(entry);
    }
    return true;
}
