#pragma once
// Small IQM files for tests and benchmarks, made with the forge's writer.
#include "IqmWriter.h"
#include <string>
#include <vector>

namespace fixtures {

constexpr float kHalfSqrt2 = 0.70710678f;

// Two joints in a column along the file's z axis: "Root" at the origin and "Arm" at
// (0, 0, 2) below it. Vertices (file axes):
//   0 (1, 0, 0) on Root; 1 (0, 0, 3) on Arm; 2 (1, 0, 3) 128/255 Root + 127/255 Arm;
//   3 (0, 1, 0) on Root.
// Frame 0 is the bind pose; in frame 1 Arm turns 90° about x. Animation "Swing" = 0..1.
iqm::IqmModel twoJointModel();
// The same skeleton with frames only: Arm turns 90° about y in frame 1. "Wave" = 0..1.
iqm::IqmModel twoJointAnimations();
// One joint, 30 frames; in file frame f the joint sits at (f, 0, 0), so a vertex at the
// origin shows which frame is posed. "Hold" = frames 0..9, "Cycle" = frames 20..29.
iqm::IqmModel frameCounterModel();
// A strip of quads bent over a chain of joints, each vertex shared by two joints;
// animations "Bend" (every frame) and "Sway" (the second half).
iqm::IqmModel skinnedStrip(int vertices, int joints, int frames);
// Four joints "Link0" … "Link3" in a chain up the file's z axis and vertices on one, two, three and four
// of them, with weights that do not always add up to 255 (a lone weight of 200, a
// vertex with no normal among them). Its frames turn, move and stretch every joint
// unevenly; "Twist" = frames 0..5, "Reach" = frames 3..7.
iqm::IqmModel mixedWeightModel();
// The forge's humanoid with its sixteen clips, written into the test's temporary
// folder; returns the absolute path.
std::string writeForgedHumanoid(const std::string& name);

std::vector<uint8_t> encode(const iqm::IqmModel& model);
// Writes `bytes` into the test's temporary folder; returns the absolute path.
std::string writeFile(const std::string& name, const std::vector<uint8_t>& bytes);
std::string writeModel(const std::string& name, const iqm::IqmModel& model);

// Header words by byte offset, for tests that damage files.
uint32_t word(const std::vector<uint8_t>& file, size_t at);
void setWord(std::vector<uint8_t>& file, size_t at, uint32_t value);

}  // namespace fixtures
