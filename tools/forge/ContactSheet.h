#pragma once
// Renders every generated model, posed mid-animation through the engine's IQM reader,
// into one labelled grid: a quick way to see the whole cast at once.
#include "Image.h"
#include <map>
#include <string>

class ContactSheet {
public:
    // `dataDir` holds the written models; `textures` the painted images by data path.
    ContactSheet(std::string dataDir, const std::map<std::string, const Image*>& textures);
    bool write(const std::string& path);

private:
    std::string dir;
    std::map<std::string, const Image*> textures;
};
