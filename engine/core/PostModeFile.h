#pragma once
#include "PostMode.h"
#include <functional>
#include <tinyxml2.h>
#include <vector>

// Reads the mode list of a "post.xml" document into modes, in file order. The list
// starts at the root's first "mode" child and takes every later sibling element.
// False, after logging why, when the document is broken or has no mode list.
bool readPostModes(const tinyxml2::XMLDocument& document, std::vector<PostMode>& modes,
                   const std::function<GLuint(const char*)>& programOf);
