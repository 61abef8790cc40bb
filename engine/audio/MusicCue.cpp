/*
 * Turns a cue's order text into its start, end and loop orders.
 */
#include "MusicCue.h"

void MusicCue::readOrders(const char* text) {
    constexpr int kTextLimit = 16;
    uint16_t numbers[3] = {0, 0, 0};
    int index = 0;
    for (int i = 0; text && i < kTextLimit && text[i] && index < 3; ++i) {
        char c = text[i];
        // "4 12 6" gives 4, 12 and 6; numbers that are absent stay 0.
        if (c >= '0' && c <= '9')
            numbers[index] = uint16_t(numbers[index] * 10 + (c - '0'));
        else if (c == ' ')
            ++index;
    }
    startOrder = numbers[0];
    endOrder = numbers[1];
    loopOrder = numbers[2];
}
