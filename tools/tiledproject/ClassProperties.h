#pragma once
#include <cstdint>
#include <vector>

// A property an author may set on an object of a class, with the value that means the
// same as leaving it out (Tiled shows it on every placed object; the game reads only
// what the object itself sets).
struct ClassProperty {
    const char* name;
    const char* type;  // Tiled's type: "int" or "string".
    const char* propertyType;  // A custom enum of the project, or "".
    const char* value;
};

// The properties an object of the class number reads, common ones first.
std::vector<ClassProperty> classProperties(int32_t classNumber);
