/*
 * Follows the flag directly, so without a usable flag it stays up.
 */
#include "PropBlockLower.h"

bool PropBlockLower::wantsLowered() const { return flagSet(); }
