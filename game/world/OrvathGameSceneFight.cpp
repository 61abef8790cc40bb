// The fight music: an overlay cue whose intensity follows the monsters close to the player.
#include "OrvathGameScene.h"
#include "MapClasses.h"
#include "actors/Actor.h"
#include "actors/EngagedList.h"
#include "audio/MusicPlayer.h"
#include <algorithm>
#include <cstdio>

namespace {
constexpr float kFightRange = 20.0f;
constexpr uint8_t kMaxFightLevel = 2;
}  // namespace

// Adds up a weight for each monster in range, starting at 1 and growing with maxHealth. A single
// monster with 5 health already gives 2, as do two with 4, and the loop stops there because the
// result is capped at 2.
uint8_t OrvathGameScene::nearbyFightLevel() const {
    vec3 centre = followPoint();
    int32_t sum = 0;
    for (Entity* e : entities) {
        auto* monster = dynamic_cast<Actor*>(e);
        if (!monster || !MapClasses::isMonster(monster->classId)) continue;
        if (!isDrawable(monster) && monster->categoryMask == 4) continue;
        vec3 d = monster->position - centre;
        if (d.x * d.x + d.y * d.y + d.z * d.z >= kFightRange * kFightRange) continue;
        sum += monster->maxHealth / 5 + 1;
        if (sum >= kMaxFightLevel) break;
    }
    return uint8_t(std::min<int32_t>(sum, kMaxFightLevel));
}

// Looks for monsters again only when more are engaged than at the last look, or when none are left
// while fight music plays. fightLevel holds that engaged count, musicFightLevel the cue now
// playing.
void OrvathGameScene::updateFightMusic() {
    size_t engaged = engagedCount();
    if (engaged <= fightLevel && !(musicFightLevel > 0 && engaged == 0)) return;
    fightLevel = uint8_t(std::min<size_t>(engaged, 255));
    uint8_t level = nearbyFightLevel();
    if (level == musicFightLevel) return;
    MusicPlayer& music = MusicPlayer::get();
    // The music can rise or stop, but a lower level above 0 keeps the stronger cue, so it doesn't
    // drop in mid-fight.
    if (level > musicFightLevel) {
        musicFightLevel = level;
        char cue[16];
        snprintf(cue, sizeof cue, "fight%i", int(level));
        music.playOverlay(music.findCue(cue));
    } else if (level == 0) {
        musicFightLevel = 0;
        music.stopOverlay();
    }
}
