#pragma once
// The textures of the characters: one 64 × 64 sheet of slots per look.
#include "Image.h"
#include <cstdint>
#include <string>
#include <vector>

struct HumanLook {
    uint32_t skin, hair, top, belt, legs, boots, apron, hat, hatTrim, metal, gloves, beard, robe, robeTrim, accent;
    uint32_t eyes;
    bool glowingEyes = false;  // eyes in a dark visor instead of a face
};

struct BeastLook {
    uint32_t body, belly, limb, crest, beak, wing, tail, meat, bone, eye, tooth, cloth, cloth2, metal, dark;
    bool tusks = false;
};

Image paintHumanSheet(const HumanLook& look, uint32_t seed);
Image paintBeastSheet(const BeastLook& look, uint32_t seed);

// Every character texture of the game, by file path.
std::vector<NamedImage> characterTextures();
