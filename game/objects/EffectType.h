#pragma once
#include <cstdint>

// The numbers by which game code asks for an effect.
namespace EffectType {
enum : uint8_t {
    kStrikeSword = 1,
    kStrikeAxe = 2,
    kStrikeUnarmed = 3,
    kFireball = 4,
    kIceball = 5,
    kExplosion = 6,
    kElectroBlast = 7,
    kEvaporate = 8,
    kElectric = 9,
    kStrikeKey = 10,
    kChicken = 11,
    kHeart = 12,
    kLove = 13,
    kGrass = 14,
    kWoodchip = 15,
    kDust = 16,
    kSmoke = 17,
    kStep = 18,
    kSplash = 19,
    kSplashLava = 20,
    kLast = 20,
};
}  // namespace EffectType
