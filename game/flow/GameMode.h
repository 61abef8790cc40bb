#pragma once

// The game mode follows from the progress flags: 2 with "chooksdoor", 1 with
// "oghacks" (the mode for experienced players), else 0.
int gameMode();
inline bool isGameMode(int mode) { return gameMode() == mode; }
