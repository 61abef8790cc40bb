// The content forge. Usage: forge [--out DIR] [--sheet FILE]
// Writes every model and world texture under DIR (default: the working directory).
#include "Forge.h"
#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
    std::string out = ".";
    std::string sheet;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--out") && i + 1 < argc)
            out = argv[++i];
        else if (!std::strcmp(argv[i], "--sheet") && i + 1 < argc)
            sheet = argv[++i];
        else {
            std::fprintf(stderr, "usage: forge [--out DIR] [--sheet FILE]\n");
            return 2;
        }
    }
    Forge forge(out);
    if (!forge.writeAll())
        return 1;
    if (!sheet.empty() && !forge.writeContactSheet(sheet))
        return 1;
    return 0;
}
