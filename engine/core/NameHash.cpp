/*
 * Reduces names to 16-bit keys and compares names by those keys alone, so different names that
 * share a key count as equal.
 */
#include "NameHash.h"

uint16_t nameHash(const char* name) {
    if (!name || !*name) return 0;
    uint16_t h = 5381;
    for (const char* p = name; *p; ++p) {
        signed char c = static_cast<signed char>(*p);
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') continue;
        if (c >= 'a' && c <= 'z') c = static_cast<signed char>(c - 'a' + 'A');
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'))) c = '_';
        // The cast wraps at 65536. Both "a" and "A" give 5381 * 9 + 65 = 48494.
        h = static_cast<uint16_t>(h * 9 + c);
    }
    return h;
}

bool namesEqual(const char* a, const char* b) { return nameHash(a) == nameHash(b); }

bool nameIs(uint16_t key, const char* name) { return key == nameHash(name); }

int32_t nameKeySum(const char* a, const char* b) {
    return int32_t(nameHash(a)) + int32_t(nameHash(b));
}
