/*
 * Inverts the flag, so without a usable flag it stays down.
 */
#include "PropBlockRaise.h"

bool PropBlockRaise::wantsLowered() const { return !flagSet(); }
