/*
 * Holds the one shared service, made on the first gameService call, and its operations that do
 * nothing.
 */
#include "GameService.h"
#include "FixedText.h"
#include "Missions.h"
#include "Progress.h"

GameService& gameService() {
    static GameService service;
    return service;
}

int32_t GameService::init() { return 0; }

void GameService::shutdown() {}

void GameService::syncAchievements() {
    for (size_t i = 0; i < missionCount(); ++i) {
        const Mission* m = mission(uint8_t(i));
        // The name may fill its field without a terminating zero, so fixedText makes a proper
        // string first.
        if (progress().hasFlag(m->key)) unlockAchievement(fixedText(m->name).c_str());
    }
}

bool GameService::isAchievementUnlocked(const char*) { return false; }

bool GameService::unlockAchievement(const char*) { return false; }
