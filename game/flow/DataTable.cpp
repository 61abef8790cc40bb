/*
 * Parses a table into the caller's document, which owns the returned element and must outlive it.
 */
#include "DataTable.h"
#include "core/Files.h"
#include "core/Log.h"

const tinyxml2::XMLElement* loadDataTable(const char* path, const char* root, tinyxml2::XMLDocument& doc,
                                          const char* unreadable, const char* invalid) {
    std::string text = readWholeFile(path);
    // An empty file counts as unreadable too.
    if (text.empty()) {
        logMessage("%s", unreadable);
        return nullptr;
    }
    doc.Parse(text.c_str(), text.size());
    const tinyxml2::XMLElement* element = doc.FirstChildElement(root);
    if (!element) logMessage("%s", invalid);
    return element;
}
