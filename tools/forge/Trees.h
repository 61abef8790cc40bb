#pragma once
// The trees of every land: per family two shapes with trunks and crowns, and one sheet of
// leaves and bark. data/environment.xml gives each terrain layer its family (the layer's
// tree, tree1 and tree2); grass on a layer takes the same sheet. Each sheet has a thinned
// twin, "<sheet>-thin.png", with most leaf texels cut out: the crown the hero stands behind.
#include "Image.h"
#include "ModelFile.h"
#include <vector>

std::vector<ModelFile> treeModels();
std::vector<NamedImage> treeTextures();
