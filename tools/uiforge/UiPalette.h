/*
 * Defines compile-time colours that painting code passes to Canvas calls, so pictures draw from
 * one shared set. Lighter, darker or translucent variants are derived where they are used, through
 * shade() and withAlpha(), rather than added here.
 */
#pragma once
#include "Canvas.h"

// The interface's warm, limited palette.
namespace ui {
// Sets its fourth component, alpha, to 0 explicitly; the other entries give three components and
// take Colour's default alpha.
constexpr Colour kClear{0, 0, 0, 0};
constexpr Colour kInk{43, 26, 20};          // outlines
constexpr Colour kPlum{59, 34, 51};
constexpr Colour kDarkRed{122, 36, 40};
constexpr Colour kRed{201, 66, 52};
constexpr Colour kOrange{226, 124, 58};
constexpr Colour kGold{232, 181, 71};
constexpr Colour kDarkGold{168, 112, 40};
constexpr Colour kPale{246, 227, 161};
constexpr Colour kCream{255, 244, 214};
constexpr Colour kParchment{228, 196, 138};
constexpr Colour kWood{138, 90, 50};
constexpr Colour kDarkWood{92, 56, 34};
constexpr Colour kLeaf{106, 154, 58};
constexpr Colour kDarkLeaf{59, 94, 43};
constexpr Colour kSage{159, 184, 106};
constexpr Colour kSteel{196, 188, 184};
constexpr Colour kIron{112, 100, 100};
constexpr Colour kFrost{150, 200, 222};
constexpr Colour kDeepBlue{62, 92, 140};
constexpr Colour kViolet{120, 70, 130};
constexpr Colour kRose{214, 112, 140};
constexpr Colour kEmber{70, 44, 48};        // empty heart, unlit slots
constexpr Colour kWhite{255, 255, 255};
} // namespace ui
