#pragma once
// Every character model: the humanoids on the shared rig and the monsters on their own.
#include "ModelFile.h"
#include <vector>

std::vector<ModelFile> humanoidModels();
std::vector<ModelFile> creatureModels();
