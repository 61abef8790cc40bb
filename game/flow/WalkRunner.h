#pragma once
#include "WalkFoes.h"
#include "WalkScript.h"
#include "WalkTalk.h"
#include "render/MathTypes.h"
#include "world/WalkPath.h"
#include <cstdint>
#include <string>
#include <vector>

class MapEntity;
class Scene;
class TileMap;

// Plays a walkthrough: each frame it looks at the game as it stands and answers with the
// keys a player would hold, walking found paths, pressing keys, waiting for flags and
// maps, and striking at things until they are gone.
class WalkRunner {
public:
    explicit WalkRunner(WalkScript script) : script(std::move(script)) {}

    // The keys to hold in this frame; false once the walk is over, done or failed.
    bool keysFor(Scene* scene, std::vector<uint16_t>& keys);
    bool failed() const { return !failure.empty(); }
    bool finished() const { return !failed() && stepIndex >= script.steps.size(); }
    // "line N: STEP" of the step under way.
    std::string currentStepText() const;
    // "line N: STEP: why" for the step that failed.
    const std::string& failureText() const { return failure; }

private:
    struct Target {
        MapEntity* entity = nullptr;
        WalkPath::Goal goal;
        bool found = false;
        // A map exit or a hut is walked through, not only up to: on towards this point
        // until the next map has loaded.
        bool passes = false;
        vec3 through{0.0f};
        // Struck at: it moves, so a way that is not there now may be there soon.
        bool chases = false;
    };

    // True when the step is done; keys gets this frame's input.
    bool runStep(const WalkScript::Step& step, Scene* scene, std::vector<uint16_t>& keys);
    bool walkTo(const Target& target, TileMap& map, const MapEntity& player, std::vector<uint16_t>& keys);
    // At the goal: on up to the thing itself until touching it.
    bool walkUpTo(const Target& target, const MapEntity& player, std::vector<uint16_t>& keys);
    bool strikeAt(const Target& target, TileMap& map, const MapEntity& player, std::vector<uint16_t>& keys);
    void swingAt(const MapEntity& thing, const MapEntity& player, std::vector<uint16_t>& keys) const;
    bool plan(const Target& target, TileMap& map, const MapEntity& player);
    // Sees through what is being said; true once it is over.
    bool talkThrough(std::vector<uint16_t>& keys);
    void steer(vec3 towards, std::vector<uint16_t>& keys) const;
    void fail(const std::string& why);
    void nextStep();

    WalkScript script;
    size_t stepIndex = 0;
    uint32_t stepFrames = 0;
    // The map a goto began on: once another has loaded, a walk through an exit is done.
    uint16_t stepMap = 0;
    bool passing = false;
    std::string failure;
    std::vector<WalkPath::Cell> path;
    WalkPath::Cell plannedFrom;
    vec3 lastPosition{0.0f};
    uint32_t stuckFrames = 0;
    // How the thing struck at stood when a blow last told, and for how long since.
    uint8_t struckHealth = 0;
    uint32_t unhurtFrames = 0;
    WalkTalk talk;
    WalkFoes foes;
};
