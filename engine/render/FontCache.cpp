/*
 * Loads a font on its first request and hands out counted handles to it; a failed load is not
 * stored, so the next request tries again.
 */
#include "FontCache.h"
#include "Material.h"
#include "core/Files.h"
#include <cstdio>
#include <tinyxml2.h>

namespace {
constexpr const char* kTextShader = "shaders/text.dsh";
}

CacheMap<Font>& fontCache() {
    static CacheMap<Font> cache(true);
    return cache;
}

FontHandle getFont(const char* name) {
    if (!name) name = "";
    FontHandle cached = fontCache().get(name);
    if (cached.valid()) return cached;

    char pagePath[128];
    char fontPath[128];
    std::snprintf(pagePath, sizeof pagePath, "%s.png", name);
    std::snprintf(fontPath, sizeof fontPath, "%s.fnt", name);
    Font* font = new Font();
    font->material = getMaterial(pagePath, kTextShader);
    const Texture* page = font->material.valid() ? font->material.instance->texture.get() : nullptr;
    tinyxml2::XMLDocument document;
    loadXml(fontPath, document);
    if (!font->read(document, fontPath, page ? page->width : 0, page ? page->height : 0)) {
        // The font does not release its material itself, so a refused font gives it back here.
        releaseMaterial(font->material);
        delete font;
        return {};
    }
    uint16_t key = nameHash(name);
    fontCache().add(key, font);
    // add stores the font with 0 users; this get counts the caller as the first.
    return fontCache().get(key);
}
