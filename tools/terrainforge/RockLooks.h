#pragma once
// The terrain's rock and ground patterns. Each environment's rock has its own structure
// (not one layout recoloured), so cliffs of different lands never read as the same wall.
// Every painter fills a whole square texture and tiles across its edges.
#include "Image.h"
#include <cstdint>

namespace rock {
// Rounded field stones with dark joints and moss in the cracks.
void cobbles(Image& img, Rgba base, Rgba moss, uint32_t seed);
// Dark earth threaded with roots and tufts of moss.
void roots(Image& img, Rgba base, Rgba moss, uint32_t seed);
// Broken mountain rock: flat-lit angular facets, snow lying on the upturned ones.
void facets(Image& img, Rgba base, Rgba snow, uint32_t seed);
// Frost rock: vertical grain with rime and thin ice veins.
void frost(Image& img, Rgba base, Rgba rime, uint32_t seed);
// Basalt: the tops of hexagonal columns.
void columns(Image& img, Rgba base, Rgba edge, uint32_t seed);
// Soot rock: sharp diagonal strata, cracked, with faint glints.
void strata(Image& img, Rgba base, Rgba glint, uint32_t seed);
// Dressed masonry: long blocks in courses, pale mortar.
void masonry(Image& img, Rgba base, Rgba mortar, uint32_t seed);
// Layered earth of a bank, with pebbles.
void earth(Image& img, Rgba base, Rgba pebble, uint32_t seed);
// Fallen leaves and needles over dark ground.
void litter(Image& img, Rgba base, Rgba leaf, uint32_t seed);
// Clear ice: pale, long shine streaks, deep pockets and white cracks.
void ice(Image& img, Rgba base, Rgba crack, uint32_t seed);
// Lying snow with soft blue drift shadows and sparkles.
void snow(Image& img, Rgba base, Rgba shadow, uint32_t seed);
// Loose ash or soot: fine speckle, darker drifts and a few embers or cinders.
void ash(Image& img, Rgba base, Rgba fleck, uint32_t seed);
}  // namespace rock
