/*
 * Counts the orders a module really plays, from its raw bytes.
 */
#include "MusicModule.h"
#include <cstring>

uint16_t MusicModule::readOrderCount(const uint8_t* data, size_t size) {
    constexpr size_t kHeaderSize = 0xC0;
    constexpr uint8_t kEndOfSong = 255;
    if (!data || size < kHeaderSize || memcmp(data, "IMPM", 4) != 0) return 0;
    size_t listed = size_t(data[0x20]) | size_t(data[0x21]) << 8;
    size_t available = size - kHeaderSize;
    // The listed count is cut to the bytes present, so a truncated file is not read past its end.
    if (listed > available) listed = available;
    uint16_t count = 0;
    while (count < listed && data[kHeaderSize + count] != kEndOfSong) ++count;
    return count;
}
