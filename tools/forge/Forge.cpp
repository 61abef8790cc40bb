/*
 * Generates every texture and model and writes them below one output folder, then can draw a
 * contact sheet from them. writeAll saves the textures first and starts on the models when all of
 * those are on disk. Both writers have prepare make the folder for each file, count the file in
 * `written` and stop at the first failure, leaving the earlier files in place. writeImages also
 * keeps copies of its pictures, and writeContactSheet looks textures up there, so writeAll must
 * run first on the same object.
 */
#include "Forge.h"
#include "CharacterTextures.h"
#include "Characters.h"
#include "ContactSheet.h"
#include "Decor.h"
#include "ItemTextures.h"
#include "Items.h"
#include "Props.h"
#include "Trees.h"
#include "WorldTextures.h"
#include <cstdio>
#include <filesystem>

Forge::Forge(std::string outDir) : out(std::move(outDir)) {}

bool Forge::prepare(const std::string& relativePath) {
    std::error_code ec;
    std::filesystem::path full = std::filesystem::path(out) / relativePath;
    // A folder that already exists is no error here, so this can run again for each file.
    std::filesystem::create_directories(full.parent_path(), ec);
    if (ec) {
        std::fprintf(stderr, "forge: can't create %s: %s\n", full.parent_path().c_str(), ec.message().c_str());
        return false;
    }
    return true;
}

bool Forge::writeImages(const std::vector<NamedImage>& list) {
    for (const NamedImage& named : list) {
        std::string full = (std::filesystem::path(out) / named.path).string();
        if (!prepare(named.path) || !named.image.savePng(full)) {
            std::fprintf(stderr, "forge: can't write %s\n", full.c_str());
            return false;
        }
        ++written;
    }
    // Runs once the whole list is saved, so a list that failed part way adds nothing.
    images.insert(images.end(), list.begin(), list.end());
    return true;
}

bool Forge::writeModels(const std::vector<ModelFile>& models) {
    for (const ModelFile& model : models) {
        std::string full = (std::filesystem::path(out) / model.path).string();
        std::string error;
        if (!prepare(model.path) || !model.save(full, &error)) {
            std::fprintf(stderr, "forge: can't write %s: %s\n", full.c_str(), error.c_str());
            return false;
        }
        ++written;
    }
    return true;
}

bool Forge::writeAll() {
    if (!writeImages(worldTextures()) || !writeImages(itemTextures()) || !writeImages(characterTextures()) ||
        !writeImages(decorTextures()) || !writeImages(treeTextures()))
        return false;
    if (!writeModels(humanoidModels()) || !writeModels(creatureModels()) || !writeModels(propModels()) ||
        !writeModels(itemModels()) || !writeModels(decorModels()) || !writeModels(treeModels()))
        return false;
    std::printf("forge: %d files written to %s\n", written, out.c_str());
    return true;
}

bool Forge::writeContactSheet(const std::string& path) {
    // Points into `images`, which must not grow while the sheet is in use.
    std::map<std::string, const Image*> byPath;
    for (const NamedImage& named : images)
        byPath[named.path] = &named.image;
    ContactSheet sheet(out, byPath);
    if (!sheet.write(path)) {
        std::fprintf(stderr, "forge: the contact sheet %s is incomplete\n", path.c_str());
        return false;
    }
    return true;
}
