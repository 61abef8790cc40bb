#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A walkthrough as text, one step a line, "#" starting a comment:
//   goto NAME [FRAMES]        walk to the named object or area
//   press KEY                 one frame down, then up
//   hold KEY FRAMES           held for that many frames
//   wait FRAMES               no keys
//   until flag N [FRAMES]     wait for map flag N
//   until map NAME [FRAMES]   wait for that map to have loaded
//   strike NAME [FRAMES]      walk up to it, face it and strike until it is gone, fighting
//                             first a monster that comes within reach on the way
//   talk [FRAMES]             see through what is being said (lines, banners, an item's
//                             note): hurry each line, go on when it is out, close the
//                             last; done once all has been quiet for a second
// Keys are SDL scancode names without spaces, in any case. FRAMES bounds how long a step
// may take before the walk fails.
class WalkScript {
public:
    enum Kind { kGoto, kPress, kHold, kWait, kUntilFlag, kUntilMap, kStrike, kTalk };
    struct Step {
        Kind kind = kWait;
        int line = 0;
        std::string text;  // the line as written, for messages
        std::string name;  // object, area or map
        uint16_t key = 0;
        uint8_t flag = 0;
        uint32_t frames = 0;  // how long, or the limit
    };

    static constexpr uint32_t kGotoFrames = 3600;
    static constexpr uint32_t kUntilFrames = 1800;
    static constexpr uint32_t kStrikeFrames = 1200;
    static constexpr uint32_t kTalkFrames = 3600;

    // False with "line N: ..." in error when the text is not a walkthrough.
    bool parse(const std::string& text, std::string& error);

    std::vector<Step> steps;
};
