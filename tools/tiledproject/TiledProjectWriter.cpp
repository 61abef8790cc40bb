/*
 * Builds the two Tiled files as text, XML for the tileset and JSON for the project, by joining
 * strings without a library. Both walk the class numbers from 2 up and ask classProperties for
 * each named class, so tile defaults and class members agree. The functions only return text;
 * saving it is the caller's job.
 */
#include "TiledProjectWriter.h"
#include "ClassProperties.h"
#include "world/MapClasses.h"
#include "world/MapEntityFactory.h"
#include <cstring>
#include <initializer_list>

namespace {
// The objects image holds one labelled tile per class number from 2 on.
constexpr int32_t kFirstClass = 2;
// Classes 0 and 1 get no tile, so tile 0 is class 2 and the last tile is class kCount - 1.
constexpr int32_t kTileCount = MapClasses::kCount - kFirstClass;
constexpr int32_t kColumns = 8;

struct EnumType {
    const char* name;
    std::initializer_list<const char*> values;
};
// These names must equal the propertyType texts in the class properties, which refer to them by
// name.
const EnumType kEnums[] = {
    {"Direction", {"N", "E", "S", "W"}},
    {"Difficulty", {"hard", "brutal"}},
};

// Adds no escapes, so the text must hold no quotes, backslashes or control characters.
std::string quoted(const char* text) { return std::string("\"") + text + "\""; }

// A member of a class type, as the project file lists it.
std::string memberJson(const ClassProperty& p) {
    std::string json = "                {\n                    \"name\": " + quoted(p.name) + ",\n";
    if (*p.propertyType) json += "                    \"propertyType\": " + quoted(p.propertyType) + ",\n";
    json += "                    \"type\": " + quoted(p.type) + ",\n";
    // Decides whether the value is written bare: an int default of "0" becomes 0, while an empty
    // string becomes a pair of quotes.
    bool number = std::strcmp(p.type, "int") == 0;
    json += "                    \"value\": " + (number ? std::string(p.value) : quoted(p.value)) + "\n";
    return json + "                }";
}

std::string enumJson(const EnumType& e, int id) {
    std::string values;
    for (const char* v : e.values) values += (values.empty() ? "" : ", ") + quoted(v);
    return "        {\n            \"id\": " + std::to_string(id) + ",\n            \"name\": " + quoted(e.name) +
           ",\n            \"storageType\": \"string\",\n            \"type\": \"enum\",\n            \"values\": [" +
           values + "],\n            \"valuesAsFlags\": false\n        }";
}

std::string classJson(int32_t classNumber, int id) {
    std::string members;
    // The comma goes in front of each member but the first, as JSON allows none after the last.
    for (const ClassProperty& p : classProperties(classNumber))
        members += (members.empty() ? "" : ",\n") + memberJson(p);
    return "        {\n            \"id\": " + std::to_string(id) + ",\n            \"members\": [\n" + members +
           "\n            ],\n            \"name\": " + quoted(mapClassName(classNumber)) +
           ",\n            \"type\": \"class\",\n            \"useAs\": [\"object\", \"tile\"]\n        }";
}
}  // namespace

std::string TiledProjectWriter::tileset() const {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<tileset version=\"1.8\" tiledversion=\"1.8.2\" name=\"objects\" tilewidth=\"32\" tileheight=\"32\" "
        "tilecount=\"" + std::to_string(kTileCount) + "\" columns=\"" + std::to_string(kColumns) + "\">\n"
        " <image source=\"objects.png\" width=\"256\" height=\"256\"/>\n";
    // The image above is 256 pixels wide, which is 8 columns of 32 and must stay in step with
    // kColumns.
    for (int32_t tile = 0; tile < kTileCount; ++tile) {
        const char* name = mapClassName(tile + kFirstClass);
        // A number without a name is skipped but still uses up its tile id, so later tiles keep
        // the rule of class minus 2.
        if (!*name) continue;
        xml += " <tile id=\"" + std::to_string(tile) + "\" type=\"" + name + "\">\n  <properties>\n";
        for (const ClassProperty& p : classProperties(tile + kFirstClass)) {
            xml += std::string("   <property name=\"") + p.name + "\"";
            // Tiled takes a property without a type as a string, so only other types are spelled
            // out.
            if (std::strcmp(p.type, "string") != 0) xml += std::string(" type=\"") + p.type + "\"";
            if (*p.propertyType) xml += std::string(" propertytype=\"") + p.propertyType + "\"";
            xml += std::string(" value=\"") + p.value + "\"/>\n";
        }
        xml += "  </properties>\n </tile>\n";
    }
    return xml + "</tileset>\n";
}

std::string TiledProjectWriter::project() const {
    std::string types;
    int id = 0;
    // Enums take ids 1 and 2 and classes follow from 3. Nameless classes use no id here, so unlike
    // tile ids these don't follow the class number.
    for (const EnumType& e : kEnums) types += (types.empty() ? "" : ",\n") + enumJson(e, ++id);
    // The comma needs no test for a first entry, because the enums are already in the text.
    for (int32_t c = kFirstClass; c < MapClasses::kCount; ++c)
        if (*mapClassName(c)) types += ",\n" + classJson(c, ++id);
    return "{\n    \"automappingRulesFile\": \"\",\n    \"commands\": [],\n    \"extensionsPath\": \"extensions\",\n"
           "    \"folders\": [\n        \".\"\n    ],\n    \"objectTypesFile\": \"\",\n    \"propertyTypes\": [\n" +
           types + "\n    ]\n}\n";
}
