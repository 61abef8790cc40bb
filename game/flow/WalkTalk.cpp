#include "WalkTalk.h"

bool WalkTalk::spaceFor(const Hud& hud) {
    if (!hud.typing && !hud.shown && !hud.running && !hud.busy) {
        ++quietFrames;
        spaceDown = false;
        return false;
    }
    heard = true;
    quietFrames = 0;
    bool press = false;
    if (hud.typing)
        // The first press (a fresh one) lets the line hurry; from then on it is held.
        press = !hud.banner && (hud.hurried || !spaceDown);
    else if (hud.waiting || (hud.shown && !hud.running))
        // Going on and closing each take a press of their own.
        press = !spaceDown;
    spaceDown = press;
    return press;
}
