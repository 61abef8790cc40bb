/*
 * Mirrors the build tree into a temporary folder: directories are made anew, the program is copied
 * and other entries become symbolic links. Tests then replace or drop single files in the mirror
 * through write and remove, leaving the build's own files as they were.
 */
#include "support/GameCopy.h"
#include "support/TempFiles.h"
#include <filesystem>

namespace fs = std::filesystem;

GameCopy::GameCopy(const std::string& name) : root(tempPath(name)) {
    std::error_code error;
    // An earlier copy of the same name must go first, since copy_file and create_symlink refuse a
    // path that exists.
    fs::remove_all(root, error);
    fs::create_directories(root, error);
    const fs::path build(ORVATH_BIN_DIR);
    for (auto it = fs::recursive_directory_iterator(build); it != fs::recursive_directory_iterator(); ++it) {
        const fs::path to = root / fs::relative(it->path(), build);
        // A player's settings and saves beside the build are theirs, not the game's data.
        if (it->path().filename() == "settings.dat" || it->path().extension() == ".sav") continue;
        if (it->is_directory())
            fs::create_directories(to, error);
        else if (it->path().filename() == "orvath")
            fs::copy_file(it->path(), to, error);
        else
            fs::create_symlink(it->path(), to, error);
    }
}

bool GameCopy::write(const std::string& relative, const std::string& text) const {
    // Opening a symbolic link for writing would follow it and overwrite the build's file, so the
    // link itself is removed first. Nothing being there is fine.
    remove(relative);
    return writeTextFile(root + "/" + relative, text);
}

bool GameCopy::remove(const std::string& relative) const {
    std::error_code error;
    return fs::remove(root + "/" + relative, error);
}
