#pragma once
#include <string>
#include <vector>

// Where the settings and the save slots are written: the game's own folder, or, when
// that folder cannot be written or holds the file "installed" (an installed copy), the
// player's data folder.
std::string saveFolder();
// A folder chosen on the command line replaces both; empty returns to the rules above.
void setSaveFolder(const std::string& folder);

// The folders searched for saves to load: the game's own folder first, then the
// player's data folder when saves are written there.
std::vector<std::string> saveFolders();
