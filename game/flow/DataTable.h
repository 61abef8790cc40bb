#pragma once
#include <tinyxml2.h>

// Reads an XML data table into doc and gives its root element. An unreadable file logs
// `unreadable`, a missing root `invalid`; both give null.
const tinyxml2::XMLElement* loadDataTable(const char* path, const char* root, tinyxml2::XMLDocument& doc,
                                          const char* unreadable, const char* invalid);
