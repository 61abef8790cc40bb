/*
 * Holds the shared colours as 0xRRGGBB numbers without an alpha byte; the painters in
 * WorldTextures.cpp turn them into pixels with rgb() and reach the tones in between by passing the
 * result to shade() or mix().
 */
#pragma once
// The game's limited, warm palette: every texture picks from these.
#include <cstdint>

namespace pal {
constexpr uint32_t kInk = 0x2a1d1a;
constexpr uint32_t kDarkBrown = 0x4a2f27;
constexpr uint32_t kBrown = 0x7a4a32;
constexpr uint32_t kLightBrown = 0xa86a44;
constexpr uint32_t kTan = 0xd09a66;
constexpr uint32_t kSand = 0xe8c48a;
constexpr uint32_t kCream = 0xf4e2b8;
constexpr uint32_t kDarkRed = 0x6b2230;
constexpr uint32_t kRed = 0xa8352f;
// Red sits in the high byte and blue in the low one: 0xd8662c is red 216, green 102 and blue 44.
constexpr uint32_t kOrange = 0xd8662c;
constexpr uint32_t kAmber = 0xf0a03a;
constexpr uint32_t kYellow = 0xf6d05a;
constexpr uint32_t kDarkGreen = 0x2f4a2e;
constexpr uint32_t kGreen = 0x4f7a38;
constexpr uint32_t kLightGreen = 0x8aa84a;
constexpr uint32_t kLime = 0xc0c860;
constexpr uint32_t kNavy = 0x2a3550;
constexpr uint32_t kBlue = 0x3e5e8a;
constexpr uint32_t kSky = 0x6e9ac0;
constexpr uint32_t kIce = 0xb8dce8;
constexpr uint32_t kPlum = 0x5a3a6a;
constexpr uint32_t kViolet = 0x8a5aa0;
constexpr uint32_t kPink = 0xd0808a;
constexpr uint32_t kCharcoal = 0x3a3438;
constexpr uint32_t kSlate = 0x4a4440;
constexpr uint32_t kGrey = 0x7a706a;
constexpr uint32_t kLightGrey = 0xb0a69a;
constexpr uint32_t kWhite = 0xf8f0e0;
constexpr uint32_t kSkinLight = 0xe8b088;
constexpr uint32_t kSkin = 0xc8865a;
constexpr uint32_t kSkinDark = 0x8a5a3a;
constexpr uint32_t kSteel = 0x9aa2a8;
constexpr uint32_t kGold = 0xe0b040;
}  // namespace pal
