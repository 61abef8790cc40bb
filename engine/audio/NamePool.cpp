/*
 * Builds a numbered set of names from one pattern and hands them out by index or at random. fill
 * formats all names up front, so picking only returns a pointer into the pool, which lasts until
 * the next fill.
 */
#include "NamePool.h"
#include <cstdio>
#include <cstdlib>

NamePool::NamePool(const char* pattern, uint8_t count) { fill(pattern, count); }

void NamePool::fill(const char* pattern, uint8_t count) {
    names.assign(count, {});
    currentIndex = 0;
    // Indices start at 0 but the numbers in the names at 1.
    for (uint8_t i = 0; i < count; ++i) formatName(names[i].data(), kNameSize, pattern, i + 1);
}

const char* NamePool::pick(uint8_t i) {
    if (i >= names.size() || names[i][0] == 0) return nullptr;
    currentIndex = i;
    return names[i].data();
}

const char* NamePool::pickRandom() {
    if (names.empty()) return nullptr;
    return pick(uint8_t(rand() % int(names.size())));
}

void NamePool::formatName(char* out, size_t size, const char* pattern, int number) {
    if (!out || size == 0) return;
    size_t n = 0;
    auto put = [&](char c) {
        // One byte is held back for the closing zero, so longer names are cut.
        if (n + 1 < size) out[n++] = c;
    };
    bool used = false;
    for (const char* p = pattern ? pattern : ""; *p; ++p) {
        if (*p != '%') {
            put(*p);
            continue;
        }
        if (p[1] == '%') {
            put('%');
            ++p;
            continue;
        }
        // %d, %i or %0<width>d with a one-digit width.
        const char* q = p + 1;
        int width = 0;
        if (*q == '0' && q[1] >= '1' && q[1] <= '9') {
            width = q[1] - '0';
            q += 2;
        }
        if (used || (*q != 'd' && *q != 'i')) {
            put('%');
            continue;
        }
        char digits[16];
        // With "%03d" and 7 this writes "007"; width 0 gives plain "7".
        snprintf(digits, sizeof digits, "%0*d", width, number);
        for (const char* d = digits; *d; ++d) put(*d);
        used = true;
        // Leaves p on the conversion letter, which the loop's increment then skips.
        p = q;
    }
    out[n] = 0;
}
