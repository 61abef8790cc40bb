#pragma once
#include <cstdint>

// Reads a map object property name as a script keyword and its argument. Up to three
// leading digits or blanks order the properties in the editor and are skipped; "#"
// starts a comment. Returns false when the name holds no keyword.
struct ParsedCommandName {
    int32_t code = 0;
    uint8_t argument = 0;
};
bool parseCommandName(const char* name, ParsedCommandName& out);

// Command code of a keyword (0 when unknown).
int32_t commandCode(const char* keyword);
// The first keyword of a command code; "?" for an unknown code.
const char* commandKeyword(int32_t code);

// All digits among the first 64 characters of a text, kept in 8 bits.
uint8_t parseScriptNumber(const char* text);
