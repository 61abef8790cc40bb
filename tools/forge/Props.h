#pragma once
// Furniture, buildings, doors, switches, trees and the other props of the maps, plus the
// flat shadow quads.
#include "ModelFile.h"
#include <vector>

std::vector<ModelFile> propModels();
