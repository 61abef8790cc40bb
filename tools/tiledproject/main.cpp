/*
 * Writes the objects tileset and the project file into the directory given as the only argument.
 */
#include "TiledProjectWriter.h"
#include <cstdio>
#include <fstream>
#include <string>

namespace {
bool writeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    // Closing before the test flushes the buffer, so a late write error is caught as well as a
    // failed open.
    out.close();
    if (out) return true;
    std::fprintf(stderr, "tiledproject: couldn't write %s\n", path.c_str());
    return false;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tiledproject DIR (writes DIR/objects.tsx and DIR/orvath.tiled-project)\n");
        return 2;
    }
    TiledProjectWriter writer;
    std::string dir = argv[1];
    bool ok = writeFile(dir + "/objects.tsx", writer.tileset());
    // The write stands left of && so it runs even if the first failed.
    ok = writeFile(dir + "/orvath.tiled-project", writer.project()) && ok;
    return ok ? 0 : 1;
}
