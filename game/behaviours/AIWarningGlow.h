#pragma once

class Actor;

// Lights a monster up as it gets ready to attack, so a player sees the blow coming:
// `strength` 0 leaves it as it is, 1 glows hot yellow. The actor resets its tint (to
// white, or the red of a hit) at the start of every update, before its behaviours run,
// so the glow lasts exactly as long as a behaviour keeps showing it.
void showWarningGlow(Actor& actor, float strength);
