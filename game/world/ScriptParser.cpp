/*
 * Splits the property names of map objects into a command code and an 8-bit argument.
 * parseCommandName() separates the keyword from the rest, commandCode() finds it in the table by
 * its hash, and parseScriptNumber() reads the rest for the few commands that take a number.
 * Unknown keywords give kNone throughout, which callers use to skip a property.
 */
#include "ScriptParser.h"
#include "MapCommand.h"
#include "core/NameHash.h"
#include <cctype>

namespace {
constexpr int kSkippedPrefix = 3;
constexpr int kExaminedChars = 16;
constexpr int kKeywordLimit = 15;
constexpr int kNumberChars = 64;

struct Keyword {
    const char* word;
    int32_t code;
};

// Two words may share a code, as "say" and "message" do. commandKeyword() returns the first one,
// so the order within such a pair matters.
constexpr Keyword kKeywords[] = {
    {"if", MapCommand::kIf},          {"if$", MapCommand::kIfChicken},
    {"ifnot", MapCommand::kIfNot},    {"map", MapCommand::kMap},
    {"actor", MapCommand::kActor},    {"unlock", MapCommand::kUnlock},
    {"give", MapCommand::kGive},      {"flag", MapCommand::kFlag},
    {"save", MapCommand::kSave},      {"unsave", MapCommand::kUnsave},
    {"party", MapCommand::kParty},    {"unparty", MapCommand::kUnparty},
    {"take", MapCommand::kTake},      {"take$", MapCommand::kTakeChicken},
    {"kill", MapCommand::kKill},      {"walk", MapCommand::kWalk},
    {"say", MapCommand::kSay},        {"message", MapCommand::kSay},
    {"prompt", MapCommand::kPrompt},  {"dead", MapCommand::kDead},
    {"block", MapCommand::kBlock},    {"faction", MapCommand::kFaction},
    {"hold", MapCommand::kHold},      {"music", MapCommand::kMusic},
    {"dir", MapCommand::kDir},        {"model", MapCommand::kModel},
    {"texture", MapCommand::kTexture}, {"enter", MapCommand::kEnter},
    {"hide", MapCommand::kHide},      {"render", MapCommand::kRender},
    {"facing", MapCommand::kFacing},  {"flee", MapCommand::kFlee},
    {"way", MapCommand::kWay},        {"then", MapCommand::kThen},
};

bool isBlank(char c) { return c == ' ' || c == '\t'; }

bool takesNumberArgument(int32_t code) {
    return code == MapCommand::kIf || code == MapCommand::kIfChicken || code == MapCommand::kIfNot ||
           code == MapCommand::kPrompt;
}
}  // namespace

int32_t commandCode(const char* keyword) {
    uint16_t key = nameHash(keyword);
    if (!key) return MapCommand::kNone;
    for (const Keyword& k : kKeywords)
        if (nameHash(k.word) == key) return k.code;
    return MapCommand::kNone;
}

const char* commandKeyword(int32_t code) {
    for (const Keyword& k : kKeywords)
        if (k.code == code) return k.word;
    return "?";
}

// Characters other than digits are passed over, so "a1b2" reads as 12, and null gives 0. Masking
// to 16 bits keeps the sum from overflowing without changing the low byte that is returned: 300
// comes back as 44.
uint8_t parseScriptNumber(const char* text) {
    unsigned value = 0;
    for (int i = 0; text && i < kNumberChars && text[i]; ++i)
        if (isdigit(static_cast<unsigned char>(text[i]))) value = (value * 10 + unsigned(text[i] - '0')) & 0xFFFFu;
    return uint8_t(value);
}

// For "10 if 25" the prefix "10 " is skipped, "if" becomes the keyword and "25" the argument. On
// failure out holds kNone and 0.
bool parseCommandName(const char* name, ParsedCommandName& out) {
    out = {};
    if (!name) return false;
    int i = 0;
    while (i < kSkippedPrefix && name[i] && (isBlank(name[i]) || isdigit(static_cast<unsigned char>(name[i])))) ++i;

    char keyword[kKeywordLimit + 1] = {};
    char argument[kExaminedChars + 1] = {};
    int k = 0, a = 0;
    bool inArgument = false;
    // The index counts from the start of the name, prefix included, so the argument can never
    // outgrow its buffer. Only the first blank separates; later ones are copied into the argument.
    for (; i < kExaminedChars && name[i] && name[i] != '#'; ++i) {
        if (!inArgument && isBlank(name[i])) {
            inArgument = true;
            continue;
        }
        if (inArgument) argument[a++] = name[i];
        // A keyword too long for its buffer is cut; no known keyword is that long.
        else if (k < kKeywordLimit) keyword[k++] = name[i];
    }

    out.code = commandCode(keyword);
    if (out.code == MapCommand::kNone) return false;
    if (takesNumberArgument(out.code)) out.argument = parseScriptNumber(argument);
    return true;
}
