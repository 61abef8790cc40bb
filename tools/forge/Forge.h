#pragma once
// Writes the whole generated content set into one output folder.
#include "Image.h"
#include "ModelFile.h"
#include <map>
#include <string>
#include <vector>

class Forge {
public:
    explicit Forge(std::string outDir);

    // Every texture and model; false (after reporting) when a file could not be written.
    bool writeAll();
    // A labelled grid of every model, posed mid-animation, rendered into one PNG.
    bool writeContactSheet(const std::string& path);

private:
    bool writeImages(const std::vector<NamedImage>& list);
    bool writeModels(const std::vector<ModelFile>& models);
    bool prepare(const std::string& relativePath);

    std::string out;
    int written = 0;
    std::vector<NamedImage> images;  // kept for the contact sheet
};
