#include "Forge.h"
#include "CharacterTextures.h"
#include "ItemTextures.h"
#include "WorldTextures.h"
#include <cstdio>
#include <filesystem>

Forge::Forge(std::string outDir) : out(std::move(outDir)) {}

bool Forge::prepare(const std::string& relativePath) {
    std::error_code ec;
    std::filesystem::path full = std::filesystem::path(out) / relativePath;
    std::filesystem::create_directories(full.parent_path(), ec);
    if (ec) {
        std::fprintf(stderr, "forge: can't create %s: %s\n", full.parent_path().c_str(), ec.message().c_str());
        return false;
    }
    return true;
}

bool Forge::writeImages(const std::vector<NamedImage>& images) {
    for (const NamedImage& named : images) {
        std::string full = (std::filesystem::path(out) / named.path).string();
        if (!prepare(named.path) || !named.image.savePng(full)) {
            std::fprintf(stderr, "forge: can't write %s\n", full.c_str());
            return false;
        }
        ++written;
    }
    return true;
}

bool Forge::writeAll() {
    if (!writeImages(worldTextures()) || !writeImages(itemTextures()) || !writeImages(characterTextures()))
        return false;
    std::printf("forge: %d files written to %s\n", written, out.c_str());
    return true;
}

bool Forge::writeContactSheet(const std::string& path) {
    std::fprintf(stderr, "forge: no contact sheet yet for %s\n", path.c_str());
    return false;
}
