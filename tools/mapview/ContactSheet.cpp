/*
 * Draws the maps one after another through a single stage and camera, and copies each presented
 * frame, shrunk, into a cell of one large RGBA buffer that is finally saved as a PNG. write()
 * fixes the sheet's size from the number of names and allocates the buffer before anything is
 * painted. paste(), label() and fill() then work on that shared buffer in sheet pixels. A map's
 * position in the sorted list decides its cell.
 */
#include "ContactSheet.h"
#include "MapStage.h"
#include "core/Files.h"
#include "core/GraphicsContext.h"
#include "core/WindowPicture.h"
#include "render/Camera.h"
#include "world/TileMap.h"
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
// Seen from nearly straight above, tilted a little so cliffs show their faces.
constexpr float kTilt = 0.35f;
// Used both for the camera's fov and for the distance in frame(); the two must agree or maps would
// be cropped or sit too small.
constexpr float kFov = 30.0f;
constexpr uint32_t kGlyphScale = 3;
// Five font rows of 3 pixels plus 6 spare make 21, which leaves 3 pixels above and below the text.
constexpr uint32_t kLabelHeight = 5 * kGlyphScale + 6;

// A 3 × 5 pixel font for map names: rows from the top, three bits a row.
const char* glyph(char c) {
    static const char* const kDigits[10] = {"111101101101111", "010110010010111", "111001111100111", "111001111001111",
                                            "101101111001001", "111100111001111", "111100111101111", "111001001001001",
                                            "111101111101111", "111101111001111"};
    static const char* const kLetters[26] = {
        "010101111101101", "110101110101110", "011100100100011", "110101101101110", "111100110100111",
        "111100110100100", "011100101101011", "101101111101101", "111010010010111", "001001001101010",
        "101101110101101", "100100100100111", "101111111101101", "110101101101101", "010101101101010",
        "110101110100100", "010101101011001", "110101110101101", "011100010001110", "111010010010010",
        "101101101101111", "101101101101010", "101101111111101", "101101010101101", "101101010010010",
        "111001010100111"};
    if (c >= '0' && c <= '9') return kDigits[c - '0'];
    if (c >= 'a' && c <= 'z') return kLetters[c - 'a'];
    if (c >= 'A' && c <= 'Z') return kLetters[c - 'A'];
    // Characters without a shape come out blank, but label() still moves on by one place for them.
    return "000000000000000";
}

// The camera far enough above the map's centre to take in all of it.
void frame(Camera& camera, const TileMap& map, float aspect) {
    // Each dimension asks for its own distance and the larger one wins, plus a tenth and 4 units
    // of margin. A map 40 wide and 20 deep at aspect 2 needs about 37.3 either way, so the camera
    // stands about 45 away.
    const float w = float(map.data.width) * map.data.tileSize, h = float(map.data.height) * map.data.tileSize;
    const float half = std::tan(glm::radians(kFov) * 0.5f);
    const float distance = 1.1f * std::max(h * 0.5f / half, w * 0.5f / (half * aspect)) + 4.0f;
    const vec3 towardsEye(0.0f, std::cos(kTilt), std::sin(kTilt));
    camera.focus = map.centre();
    camera.transform.position = camera.focus + towardsEye * distance;
    // With -z as up, smaller z lies towards the top of the picture.
    camera.transform.rotation = glm::quatLookAt(-towardsEye, vec3(0, 0, -1));
}
}  // namespace

std::vector<std::string> ContactSheet::mapNames() {
    std::vector<std::string> names;
    DirectoryHandle* folder = openDirectory("maps");
    for (const char* entry = nextDirectoryName(folder); entry; entry = nextDirectoryName(folder)) {
        const std::string file = entry;
        if (file.size() > 4 && file.compare(file.size() - 4, 4, ".tmx") == 0) names.push_back(file.substr(0, file.size() - 4));
    }
    closeDirectory(folder);
    // The order in which a folder lists its entries is not fixed, so sorting keeps each map's cell
    // the same from run to run.
    std::sort(names.begin(), names.end());
    return names;
}

bool ContactSheet::write(GraphicsContext& graphics, const char* path) {
    const std::vector<std::string> names = mapNames();
    if (names.empty()) {
        fprintf(stderr, "mapview: no maps in %s\n", fullPath("maps").c_str());
        return false;
    }
    // Rounds up so a partly filled last row gets its space: 9 maps in 4 columns take 3 rows.
    const uint32_t rows = uint32_t(names.size() + kColumns - 1) / kColumns;
    width = kCellWidth * kColumns;
    height = kCellHeight * rows;
    rgba.assign(size_t(width) * height * 4, 0);
    fill(0, 0, width, height, 0x202020);

    MapStage stage;
    Camera camera;
    Camera::setActive(&camera);
    camera.fov = kFov;
    camera.clearColour = vec3(0.12f, 0.12f, 0.14f);
    bool ok = true;
    for (size_t i = 0; i < names.size(); ++i) {
        // A failed map keeps its cell as plain background and the sheet is still written, but the
        // result turns false.
        if (!stage.load(names[i])) {
            ok = false;
            continue;
        }
        frame(camera, stage.map, float(graphics.renderWidth) / float(graphics.renderHeight));
        WindowPicture picture;
        // The picture is filled while present() runs, so paste() has to come after it. The hook
        // refers to this turn's local picture and is cleared before that goes away.
        graphics.presentHook = [&] { picture = WindowPicture::read(graphics); };
        stage.draw(graphics);
        graphics.present();
        graphics.presentHook = nullptr;
        paste(picture, uint32_t(i) % kColumns, uint32_t(i) / kColumns, names[i]);
        printf("mapview: %s\n", names[i].c_str());
    }
    // The active camera is a pointer to the local one above, so it is withdrawn before returning.
    Camera::setActive(nullptr);
    WindowPicture sheet{width, height, rgba};
    if (!sheet.savePng(path)) {
        fprintf(stderr, "mapview: couldn't write %s\n", path);
        return false;
    }
    return ok;
}

void ContactSheet::paste(const WindowPicture& picture, uint32_t column, uint32_t row, const std::string& name) {
    const uint32_t x0 = column * kCellWidth, y0 = row * kCellHeight;
    if (picture.width == 0 || picture.height == 0) return;
    // Keep the picture's shape inside the cell, below the label, with a thin margin.
    const float room = float(kCellHeight - kLabelHeight - 4), fit = std::min(float(kCellWidth - 4) / float(picture.width),
                                                                            room / float(picture.height));
    // An 800 × 600 picture is limited by its height: 275 / 600 gives a fit of about 0.458, a width
    // of 366 and 17 pixels free on the left.
    const uint32_t w = uint32_t(float(picture.width) * fit), h = uint32_t(float(picture.height) * fit);
    const uint32_t left = x0 + (kCellWidth - w) / 2, top = y0 + kLabelHeight + 2;
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x < w; ++x) {
            // Takes the nearest source pixel without blending; the limit catches a division that
            // rounds up past the last column.
            const size_t sx = std::min<size_t>(size_t(float(x) / fit), picture.width - 1);
            const size_t sy = std::min<size_t>(size_t(float(y) / fit), picture.height - 1);
            const uint8_t* from = &picture.rgba[(sy * picture.width + sx) * 4];
            std::copy(from, from + 4, &rgba[((size_t(top) + y) * width + left + x) * 4]);
        }
    fill(x0, y0, kCellWidth, kLabelHeight, 0x000000);
    label(x0 + 4, y0 + 3, name);
}

void ContactSheet::label(uint32_t x, uint32_t y, const std::string& text) {
    for (char c : text) {
        const char* bits = glyph(c);
        for (uint32_t row = 0; row < 5; ++row)
            for (uint32_t col = 0; col < 3; ++col)
                if (bits[row * 3 + col] == '1') fill(x + col * kGlyphScale, y + row * kGlyphScale, kGlyphScale, kGlyphScale, 0xffffff);
        // Three font columns and one empty one, so 12 pixels a character.
        x += 4 * kGlyphScale;
    }
}

// Paints an opaque rectangle from a 0xRRGGBB colour, clipped at the sheet's right and bottom
// edges.
void ContactSheet::fill(uint32_t x, uint32_t y, uint32_t w, uint32_t h, uint32_t rgb) {
    for (uint32_t yy = y; yy < std::min(y + h, height); ++yy)
        for (uint32_t xx = x; xx < std::min(x + w, width); ++xx) {
            uint8_t* p = &rgba[(size_t(yy) * width + xx) * 4];
            p[0] = uint8_t(rgb >> 16);
            p[1] = uint8_t(rgb >> 8);
            p[2] = uint8_t(rgb);
            p[3] = 255;
        }
}
