#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

using glm::mat4;
using glm::quat;
using glm::vec2;
using glm::vec3;
using glm::vec4;

float clamp(float x, float lo, float hi);
float clamp01(float x);
float maxf(float a, float b);
// Fraction of the gap closed in dt seconds when closing `rate` of it per 1/60 s.
float damp(float rate, float dt);
