#pragma once
#include <cstddef>
#include <cstring>
#include <string>

// Fixed-size text fields of the game's records: filled up to their size and, when the
// text fills them, not zero-terminated.
template <size_t N>
void copyFixed(char (&field)[N], const char* text) {
    memset(field, 0, N);
    if (text) memcpy(field, text, strnlen(text, N));
}

template <size_t N>
std::string fixedText(const char (&field)[N]) {
    return std::string(field, strnlen(field, N));
}
