/*
 * Reads the object scripts straight from the map's XML and reports properties that make no proper
 * command. checkScripts walks the object groups, tests the ids and hands each property to an
 * ObjectCheck. That skips comments, lets parseCommandName identify the keyword, and then tests the
 * number in the name and the value, by the kind valueKind assigns to the command. The scanning of
 * names here must stay in step with the parser, or the findings would describe a script the game
 * reads differently.
 */
#include "ScriptCheck.h"
#include "core/NameHash.h"
#include "world/MapCommand.h"
#include "world/ScriptParser.h"
#include <cctype>
#include <map>

using tinyxml2::XMLElement;

namespace {
constexpr unsigned kMaxId = 255;
constexpr int kPrefixChars = 3;
constexpr int kExaminedChars = 16;

enum class ValueKind { kNone, kText, kMessage, kDirection, kFlag, kInteger, kOptionalInteger };

// Commands not listed count as integers, so a new command that takes text or no value needs a case
// here, or correct scripts would be reported.
ValueKind valueKind(int32_t code) {
    switch (code) {
        case MapCommand::kMap: case MapCommand::kSave: case MapCommand::kUnsave: case MapCommand::kMusic:
        case MapCommand::kEnter: case MapCommand::kRender: case MapCommand::kWay: case MapCommand::kModel:
        case MapCommand::kTexture: return ValueKind::kText;
        case MapCommand::kSay: case MapCommand::kPrompt: return ValueKind::kMessage;
        case MapCommand::kDir: case MapCommand::kFlee: return ValueKind::kDirection;
        case MapCommand::kFlag: return ValueKind::kFlag;
        case MapCommand::kFacing: case MapCommand::kParty: case MapCommand::kDead: case MapCommand::kBlock:
            return ValueKind::kNone;
        // Kill 0 is the player; hide without a value shows the subject.
        case MapCommand::kKill: case MapCommand::kHide: return ValueKind::kOptionalInteger;
        default: return ValueKind::kInteger;
    }
}

bool takesNumber(int32_t code) {
    return code == MapCommand::kIf || code == MapCommand::kIfChicken || code == MapCommand::kIfNot ||
           code == MapCommand::kPrompt;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Where the keyword starts once the editor's ordering digits are skipped, as the parser does.
int keywordStart(const char* name) {
    // At most three characters are skipped: in "12 say" the keyword starts at the s, but in
    // "1234say" it starts at the 4.
    int i = 0;
    while (i < kPrefixChars && name[i] && (isBlank(name[i]) || isdigit(static_cast<unsigned char>(name[i])))) ++i;
    return i;
}

bool isComment(const char* name) {
    int i = keywordStart(name);
    return name[i] == '#' || name[i] == '\0';
}

// The number after the keyword within the characters the parser examines; false without digits.
bool argumentNumber(const char* name, unsigned& value) {
    // Digits joined to the keyword belong to it, so "if12" has no argument. The limit of sixteen
    // characters counts from the start of the name, ordering digits included.
    int i = keywordStart(name);
    while (i < kExaminedChars && name[i] && name[i] != '#' && !isBlank(name[i])) ++i;
    bool digits = false;
    value = 0;
    // Characters other than digits are passed over and the digits joined, so "if 1 2" gives 12.
    for (; i < kExaminedChars && name[i] && name[i] != '#'; ++i) {
        if (!isdigit(static_cast<unsigned char>(name[i]))) continue;
        digits = true;
        // Growth stops once the value passes 65535, which prevents overflow and still leaves it
        // far above kMaxId. For "if 1234567" the value stays at 123456.
        if (value <= 0xFFFF) value = value * 10 + unsigned(name[i] - '0');
    }
    return digits;
}

// The value attribute wins, even when empty; without it the element's own text is taken. Null
// means that there is neither.
const char* textValue(const XMLElement* p) {
    const char* v = p->Attribute("value");
    return v ? v : p->GetText();
}

bool isBlankText(const char* text) {
    for (; *text; ++text)
        if (!isspace(static_cast<unsigned char>(*text))) return false;
    return true;
}

class ObjectCheck {
public:
    // Keeps references to the file name and findings and a pointer into the XML document, so it
    // must not outlive them. The name is null for a nameless object, and a missing id reads as 0.
    ObjectCheck(const std::string& file, const XMLElement* object, Findings& out)
        : file(file), name(object->Attribute("name")), id(int(object->UnsignedAttribute("id", 0))), out(out) {}

    void property(const XMLElement* p) {
        const char* propertyName = p->Attribute("name");
        // These are skipped before parsing, since they would otherwise risk being reported as
        // unknown keywords.
        if (!propertyName || isComment(propertyName) || nameIs(nameHash(propertyName), "mode")) return;
        ParsedCommandName parsed;
        if (!parseCommandName(propertyName, parsed)) {
            report("unknown keyword in property \"%s\"", propertyName);
            return;
        }
        if (takesNumber(parsed.code)) argument(propertyName, parsed.code);
        // The value is tested even when the argument was reported, so one property can give two
        // findings.
        value(p, propertyName, parsed.code);
    }

private:
    // Accepts 1 to 255, and 0 for ifchicken alone: "if 300" is too large and "if 0" names no flag.
    void argument(const char* propertyName, int32_t code) {
        unsigned number = 0;
        if (!argumentNumber(propertyName, number))
            report("\"%s\" needs a number after its keyword", propertyName);
        else if (number > kMaxId)
            report("\"%s\": %u does not fit in 8 bits", propertyName, number);
        else if (number == 0 && code != MapCommand::kIfChicken)
            report("\"%s\": 0 is no %s", propertyName, code == MapCommand::kPrompt ? "object id" : "flag");
    }

    void value(const XMLElement* p, const char* propertyName, int32_t code) {
        const ValueKind kind = valueKind(code);
        const char* text = textValue(p);
        switch (kind) {
            case ValueKind::kNone: return;
            case ValueKind::kText:
            case ValueKind::kMessage:
                if (!text)
                    report("\"%s\" has no value", propertyName);
                else if (isBlankText(text))
                    report(kind == ValueKind::kMessage ? "\"%s\" shows an empty message" : "\"%s\" has an empty value",
                           propertyName);
                return;
            case ValueKind::kDirection: {
                // Only the first letter counts, in either case, so "north" passes as N. A missing
                // or empty text gives 0 and is reported.
                const char c = text ? char(toupper(static_cast<unsigned char>(text[0]))) : 0;
                if (c != 'N' && c != 'E' && c != 'S' && c != 'W')
                    report("\"%s\" needs a direction N, E, S or W, not \"%s\"", propertyName, text ? text : "");
                return;
            }
            default: integer(p, propertyName, kind);
        }
    }

    void integer(const XMLElement* p, const char* propertyName, ValueKind kind) {
        int v = 0;
        // Reads the attribute alone, unlike textValue, so a number written as the element's text
        // counts as missing.
        const tinyxml2::XMLError result = p->QueryIntAttribute("value", &v);
        if (result == tinyxml2::XML_NO_ATTRIBUTE) {
            if (kind != ValueKind::kOptionalInteger) report("\"%s\" has no value", propertyName);
        } else if (result != tinyxml2::XML_SUCCESS) {
            // The attribute exists here, because its absence was handled above, so the pointer is
            // not null.
            report("\"%s\" needs a whole number, not \"%s\"", propertyName, p->Attribute("value"));
        } else if (v < 0 || unsigned(v) > kMaxId) {
            report("\"%s\": %d does not fit in 8 bits", propertyName, v);
        } else if (kind == ValueKind::kFlag && v == 0) {
            report("\"%s\": flag 0 is never set", propertyName);
        }
    }

    template <typename... Args>
    void report(const char* format, Args... args) {
        // addRawFinding accepts a null name and stores it as an empty string.
        addRawFinding(out, file, name, id, format, args...);
    }

    const std::string& file;
    const char* name;
    int id;
    Findings& out;
};
}  // namespace

void checkScripts(const std::string& file, const XMLElement* map, Findings& out) {
    // The first object seen with each id, across all groups, since ids are compared over the whole
    // map. The name may be null. With three objects of id 7, the second and third are reported and
    // both name the first; two objects without an id clash as 0.
    std::map<unsigned, const char*> ids;
    for (auto* group = map->FirstChildElement("objectgroup"); group; group = group->NextSiblingElement("objectgroup"))
        for (auto* e = group->FirstChildElement("object"); e; e = e->NextSiblingElement("object")) {
            const unsigned id = e->UnsignedAttribute("id", 0);
            const char* name = e->Attribute("name");
            if (id > kMaxId)
                addRawFinding(out, file, name, int(id), "id %u does not fit: the game keeps object ids in 8 bits", id);
            else if (ids.count(id))
                addRawFinding(out, file, name, int(id), "shares its id with object \"%s\"", ids[id] ? ids[id] : "");
            else
                ids[id] = name;
            ObjectCheck check(file, e, out);
            if (const XMLElement* properties = e->FirstChildElement("properties"))
                for (auto* p = properties->FirstChildElement("property"); p; p = p->NextSiblingElement("property"))
                    check.property(p);
        }
}
