#pragma once

// Lets a collectable play its fanfare as a sequence of its own.
void installCollectSequence();
