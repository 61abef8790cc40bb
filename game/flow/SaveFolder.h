#pragma once
#include <string>
#include <vector>

// Where the settings and the save slots are written: the game's own folder, or, when
// that folder cannot be written or holds the file "installed" (an installed copy), the
// player's data folder. Empty when it must be the player's data folder and there is
// none (neither XDG_DATA_HOME nor HOME set, or the folder cannot be made); `problem`
// then says why. The game's own folder is never a fallback for an installed copy.
std::string saveFolder(std::string* problem = nullptr);
// A folder chosen on the command line replaces both; empty returns to the rules above.
void setSaveFolder(const std::string& folder);

// The folders searched for saves to load: the game's own folder first, then the
// player's data folder when saves are written there.
std::vector<std::string> saveFolders();

// $XDG_DATA_HOME/Tarnwick/Orvath/, or ~/.local/share/Tarnwick/Orvath/ by $HOME, ending
// in a separator; empty when neither is set. Only named here, not made.
std::string playerDataFolder();
