/*
 * Starts the game through OrvathProcess, waits for it to end, and reads back what it left: log
 * text, report lines and screenshots. Files are read whole, and a missing one reads as empty text.
 * Pictures are brought to one pixel layout, so that colour checks need not care how the image was
 * stored.
 */
#include "GameRun.h"
#include "OrvathProcess.h"
#include "TempFiles.h"
#include <SDL_image.h>
#include <cstring>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

std::string readFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

std::string saveDir(const std::string& name) {
    std::string dir = tempPath(name);
    // A folder that already exists is kept with its contents, so a second run under the same name
    // finds the first one's saves.
    mkdir(dir.c_str(), 0755);
    return dir;
}

int runGame(const std::vector<std::string>& args, std::string* log, const std::string& program) {
    OrvathProcess game;
    if (!program.empty()) game.program = program;
    if (!game.start(args)) return -1;
    int status = game.wait(240);
    // Read before `game` goes out of scope, because its destructor deletes the log file. After a
    // timeout the destructor also kills the program.
    if (log) *log = game.log();
    return status;
}

std::string reportValue(const std::string& report, const std::string& key) {
    std::istringstream lines(report);
    // The added space makes the whole key match: "player" finds "player 1 0 2" and yields "1 0 2",
    // but passes over "players 3". The first match wins.
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(key + " ", 0) == 0) return line.substr(key.size() + 1);
    return {};
}

bool Picture::load(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return false;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!converted) return false;
    width = converted->w;
    height = converted->h;
    rgba.resize(size_t(width) * size_t(height) * 4);
    // Rows are copied one by one because a surface's pitch may exceed width * 4 bytes.
    for (int y = 0; y < height; ++y)
        std::memcpy(&rgba[size_t(y) * size_t(width) * 4], static_cast<const uint8_t*>(converted->pixels) + y * converted->pitch,
                    size_t(width) * 4);
    SDL_FreeSurface(converted);
    return true;
}

size_t brightPixels(const Picture& p, int x0, int y0, int x1, int y1, int floor) {
    size_t n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            // Nothing clips the box, so it must lie inside the picture.
            const uint8_t* c = p.at(x, y);
            n += c[0] > floor && c[1] > floor && c[2] > floor;
        }
    return n;
}
