/*
 * Stores short texts in heap buffers of fixed capacity, cutting what does not fit.
 */
#include "MapStr.h"
#include <cstring>

MapStr::MapStr(uint16_t capacity, const char* text) : limit(capacity) { set(text); }

MapStr::MapStr(const MapStr& other) : limit(other.limit) { set(other.str()); }

MapStr& MapStr::operator=(const MapStr& other) {
    // set frees the old buffer before it copies, so self-assignment would read freed memory.
    if (this != &other) set(other.str());
    return *this;
}

void MapStr::set(const char* text) {
    if (!text || !*text || limit == 0) {
        buffer.reset();
        size = 0;
        return;
    }
    // One place is kept for the terminator: a MapName of 16 holds 15 characters.
    size_t n = strnlen(text, limit - 1);
    buffer = std::make_unique<char[]>(limit);
    memcpy(buffer.get(), text, n);
    buffer[n] = 0;
    size = limit;
}
