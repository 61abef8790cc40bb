/*
 * Looks the mode up in the progress flags on each call.
 */
#include "GameMode.h"
#include "Progress.h"

int gameMode() {
    // Tested first, so it wins when both flags are set.
    if (progress().hasFlag("chooksdoor")) return 2;
    if (progress().hasFlag("oghacks")) return 1;
    return 0;
}
