// maplint MAP.tmx...: reads each map with the game's own loader and prints one line per
// problem, naming the file, the object and its id. Exits 0 when every map is clean, 1
// when a problem was found, 2 on a usage error.
#include "MapLint.h"
#include "core/Log.h"
#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: maplint MAP.tmx...\n");
        return 2;
    }
    setMessageBoxesEnabled(false);
    MapLint lint;
    for (int i = 1; i < argc; ++i) lint.check(argv[i]);
    for (const Finding& f : lint.findings()) std::printf("%s\n", formatFinding(f).c_str());
    std::fprintf(stderr, "maplint: %zu problem%s in %d map%s\n", lint.findings().size(),
                 lint.findings().size() == 1 ? "" : "s", argc - 1, argc == 2 ? "" : "s");
    return lint.findings().empty() ? 0 : 1;
}
