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

    // Null when the temporary file cannot be created. The stream gathers the bytes in
    // memory, so its writes never fail: a full disk shows at commit.
    SDL_RWops* open();
    // Writes the bytes, syncs them and renames the file over the real one. False leaves
    // the real file as it was.
    bool commit();
    // After a failure: errno of the step that failed (SDL's error text says which step).
    int error() const { return failure; }

private:
    bool fail(const char* step, const std::string& path, int code);
    static size_t SDLCALL gather(SDL_RWops* stream, const void* data, size_t size, size_t count);
    static int SDLCALL release(SDL_RWops* stream);

    std::string target;
    std::string temporary;
    std::string bytes;
    SDL_RWops* stream = nullptr;
    int fd = -1;
    int failure = 0;
    bool created = false;
    bool committed = false;
};
