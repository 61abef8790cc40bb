#pragma once
#include <cstdint>

// The link to a platform's achievement service. This game has none: every operation
// does nothing.
class GameService {
public:
    virtual ~GameService() = default;
    virtual int32_t init();
    virtual void shutdown();
    // Unlocks the achievement of every mission already done.
    virtual void syncAchievements();
    virtual bool isAchievementUnlocked(const char* name);
    bool unlockAchievement(const char* name);
};

GameService& gameService();
