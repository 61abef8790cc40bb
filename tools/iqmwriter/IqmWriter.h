#pragma once
// Writes IQM version 2 files: the format of every model and animation of the game.
//
//   iqm::IqmModel model;
//   model.addPositions(positions);          // the first array sets the vertex count
//   model.addNormals(normals);
//   model.addTexCoords(texCoords);
//   model.addBlend(blendIndexes, blendWeights);
//   model.triangles = triangles;
//   model.meshes.push_back({"body", "mats/hero.png", 0, vertexCount, 0, triangleCount});
//   model.joints = skeleton;                // parents before children
//   model.frames = frames;                  // one transform per joint per frame
//   model.animations.push_back({"walk", 0, 10, 30.0f, true});
//   std::string error;
//   if (!iqm::save(model, "models/hero.iqm", &error)) ...
//
// The output follows the published layout (little-endian, 4-byte aligned sections, a
// text block starting with an empty string), so any IQM reader accepts it. Frame
// channels are quantised to 16 bits between each channel's minimum and maximum over
// all frames; channels that never change are stored as constants.
#include "IqmModel.h"
#include <string>
#include <vector>

namespace iqm {

// False, with the reason in `error` when given, for a model that would not make a
// valid file (array sizes, indices, parents or frame ranges that do not fit).
bool validate(const IqmModel& model, std::string* error = nullptr);
bool encode(const IqmModel& model, std::vector<uint8_t>& file, std::string* error = nullptr);
bool save(const IqmModel& model, const std::string& path, std::string* error = nullptr);

}  // namespace iqm
