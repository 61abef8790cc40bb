// terrainforge FOLDER           writes the terrain textures into FOLDER (mats/ when baking)
// terrainforge --tilesets FOLDER writes the Tiled tileset pictures (content/maps)
#include "TerrainTextures.h"
#include "TilesetPictures.h"
#include <SDL_image.h>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace {
bool save(const Image& img, const std::filesystem::path& path) {
    if (img.savePng(path.string())) return true;
    fprintf(stderr, "terrainforge: couldn't write %s\n", path.string().c_str());
    return false;
}
}  // namespace

int main(int argc, char** argv) {
    bool tilesets = argc == 3 && strcmp(argv[1], "--tilesets") == 0;
    if (argc != 2 && !tilesets) {
        fprintf(stderr, "usage: terrainforge FOLDER | terrainforge --tilesets FOLDER\n");
        return 2;
    }
    // The folder is the last argument in both forms.
    std::filesystem::path folder = argv[argc - 1];
    std::error_code error;
    // With an error code this doesn't throw; a folder that couldn't be made shows up when the
    // first picture fails to save.
    std::filesystem::create_directories(folder, error);
    bool ok = true;
    if (tilesets) {
        ok = save(terrainTilesetPicture(), folder / "terrain.png") && save(objectTilesetPicture(), folder / "objects.png");
    } else {
        // save() stands before ok, so one failed texture doesn't stop the others, yet the exit
        // code still becomes 1.
        for (const NamedImage& t : terrainTextures()) ok = save(t.image, folder / t.path) && ok;
    }
    return ok ? 0 : 1;
}
