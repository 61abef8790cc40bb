#pragma once
// One generated model: geometry, optional skeleton and clips, written as IQM.
#include "MeshBuilder.h"
#include "Skeleton.h"
#include <string>
#include <vector>

struct ModelFile {
    std::string path;      // e.g. "models/bed.iqm"
    std::string material;  // the texture it is drawn with in the game
    MeshBuilder mesh;
    Skeleton skeleton;     // empty for a static model
    std::vector<Clip> clips;

    // Writes the file in IQM's axes (z up); false with the reason in `error`.
    bool save(const std::string& fullPath, std::string* error) const;
};
