#pragma once
#include <cstdint>

// The 16-bit, case-insensitive key by which names are stored and compared.
uint16_t nameHash(const char* name);
bool namesEqual(const char* a, const char* b);
bool nameIs(uint16_t key, const char* name);
int32_t nameKeySum(const char* a, const char* b);
