#pragma once
#include <SDL.h>
#include <string>

// Writes a file under a temporary name in the same folder and moves it over the real
// name only once every byte is on disk, so a failed or interrupted write never leaves
// a half file in place of the previous one.
class AtomicFile {
public:
    explicit AtomicFile(const std::string& path);
    // Removes the temporary file unless it was committed.
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Null when the temporary file cannot be created (SDL's error text says why). A
    // failing writeBlock closes the stream itself; then do not commit.
    SDL_RWops* open();
    // Closes the stream, syncs the data and renames it over the real file. False (with
    // SDL's error text set) leaves the real file as it was.
    bool commit();

private:
    std::string target;
    std::string temporary;
    SDL_RWops* stream = nullptr;
    bool created = false;
    bool committed = false;
};
