#pragma once
#include "Finding.h"
#include <tinyxml2.h>

// Checks what the loader passes over in silence, from the file's own text: object ids
// that do not fit, property names that are no keyword, commands whose argument or value
// is missing or malformed, and empty messages.
void checkScripts(const std::string& file, const tinyxml2::XMLElement* map, Findings& out);
