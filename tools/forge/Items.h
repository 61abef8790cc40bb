#pragma once
// Weapons, pickups, collectables, dropped items and the effect models.
#include "ModelFile.h"
#include <vector>

std::vector<ModelFile> itemModels();
