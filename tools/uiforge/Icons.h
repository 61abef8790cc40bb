#pragma once
#include "Canvas.h"

// The interface's item and status icons, 32 x 32 pixel art with a dark outline.
namespace icons {
constexpr int kSize = 32;

enum class HeartFill { kFull, kHalf, kEmpty };
Canvas heart(HeartFill fill);
Canvas dragonCoin();
Canvas cooler();
Canvas collectable();
Canvas key();
enum class Blade { kSteel, kFire, kElectric, kIce, kGreat };
Canvas sword(Blade blade);
Canvas axe();
Canvas dress();
Canvas missionDone();
// An unlit slot: a mission not done, a dragon not found.
Canvas emptySlot();
} // namespace icons
