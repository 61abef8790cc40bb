/*
 * Writes small images in several pixel layouts, loads them as textures and compares drawn pixels
 * with the colours that went in. Most files come from a filled SDL surface, while the greyscale
 * PNG is put together from bytes by the chunk and checksum helpers. Each upload case carries its
 * own writer, so one test body can write, load, check the upload format and draw for all of them.
 * Separate tests cover sampling and failed loads.
 */
#include "gl/RenderFixtures.h"
#include "core/Files.h"
#include <SDL_image.h>
#include <array>
#include <cstdio>
#include <functional>
#include <set>

using namespace fixtures;

namespace {
const Rgba kColour{200, 100, 50, 255};

// CRC-32 worked out bit by bit, as PNG chunks need it. The value is inverted on entry and exit, so
// an earlier result can be passed as crc to continue over more data.
uint32_t crc32(const uint8_t* data, size_t size, uint32_t crc = 0) {
    crc = ~crc;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        // The subtraction makes a mask of all ones when the low bit is set and zero otherwise,
        // which applies the polynomial without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// PNG stores numbers with the highest byte first: 13 becomes 0, 0, 0, 13.
void putBig32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
}

// The length counts the data alone, but the checksum covers the four type letters as well. The
// type must therefore have at least four characters.
void putChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    putBig32(out, uint32_t(data.size()));
    std::vector<uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    putBig32(out, crc32(body.data(), body.size()));
}

// An 8-bit greyscale PNG (colour type 0), which the image writer of SDL2_image
// cannot make. The image data is one stored (uncompressed) deflate block.
bool writeGreyPng(const std::string& path, int w, int h, uint8_t grey) {
    std::vector<uint8_t> raw;
    for (int y = 0; y < h; ++y) {
        raw.push_back(0);  // no filter
        raw.insert(raw.end(), size_t(w), grey);
    }
    // A two-byte zlib header, the mark of a final stored block, then the length and its
    // complement, low byte first. A 3 x 5 image has 5 * (1 + 3) = 20 raw bytes, giving 0x14, 0x00,
    // 0xEB, 0xFF. The length has 16 bits, so raw may hold at most 65535 bytes.
    std::vector<uint8_t> z = {0x78, 0x01, 0x01, uint8_t(raw.size()), uint8_t(raw.size() >> 8),
                              uint8_t(~raw.size()), uint8_t(~raw.size() >> 8)};
    z.insert(z.end(), raw.begin(), raw.end());
    // The Adler-32 sum that ends a zlib stream is taken over the raw bytes, before the block
    // header is added.
    uint32_t a = 1, b = 0;
    for (uint8_t v : raw) {
        a = (a + v) % 65521;
        b = (b + a) % 65521;
    }
    putBig32(z, (b << 16) | a);
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    putBig32(header, uint32_t(w));
    putBig32(header, uint32_t(h));
    header.insert(header.end(), {8, 0, 0, 0, 0});
    putChunk(png, "IHDR", header);
    putChunk(png, "IDAT", z);
    putChunk(png, "IEND", {});
    return writeTextFile(path, std::string(png.begin(), png.end()));
}

// A w x h surface of `format` filled with kColour (a palette of one entry for INDEX8).
SDL_Surface* filledSurface(Uint32 format, int w = 4, int h = 4) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 0, format);
    // The colour must be in the palette before SDL_MapRGBA runs, since that call looks for the
    // closest existing entry.
    if (s && s->format->palette) {
        SDL_Color entry{kColour.r, kColour.g, kColour.b, 255};
        SDL_SetPaletteColors(s->format->palette, &entry, 0, 1);
    }
    if (s) SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, kColour.r, kColour.g, kColour.b, 255));
    return s;
}

bool savePng(const std::string& path, Uint32 format) {
    SDL_Surface* s = filledSurface(format);
    // A failed surface skips the save and returns false; SDL_FreeSurface accepts null.
    bool ok = s && IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

bool saveBmp(const std::string& path, Uint32 format) {
    SDL_Surface* s = filledSurface(format);
    bool ok = s && SDL_SaveBMP(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

// The byte count and format describe the upload, which can differ from the file: one-byte images
// are expected as four-byte RGBA.
struct UploadCase {
    const char* file;
    std::function<bool(const std::string&)> write;
    uint8_t bytesPerPixel;
    GLenum format;
    Rgba shown;
};

const UploadCase kUploadCases[] = {
    {"rgba.png", [](const std::string& p) { return savePng(p, SDL_PIXELFORMAT_RGBA32); }, 4, GL_RGBA, kColour},
    {"rgb.png", [](const std::string& p) { return savePng(p, SDL_PIXELFORMAT_RGB24); }, 3, GL_RGB, kColour},
    {"bgra.bmp", [](const std::string& p) { return saveBmp(p, SDL_PIXELFORMAT_BGRA32); }, 4, GL_BGRA, kColour},
    {"bgr.bmp", [](const std::string& p) { return saveBmp(p, SDL_PIXELFORMAT_BGR24); }, 3, GL_BGR, kColour},
    // One byte per pixel: turned into RGBA before the upload.
    {"palette.png", [](const std::string& p) { return savePng(p, SDL_PIXELFORMAT_INDEX8); }, 4, GL_RGBA, kColour},
    {"grey.png", [](const std::string& p) { return writeGreyPng(p, 3, 5, 180); }, 4, GL_RGBA, {180, 180, 180, 255}},
};

// GoogleTest finds this by the argument's type and prints the file name for a failing case.
void PrintTo(const UploadCase& c, std::ostream* out) { *out << c.file; }

class TextureUploadTest : public GlTest, public ::testing::WithParamInterface<UploadCase> {};

TEST_P(TextureUploadTest, UploadsWithTheRightByteOrder) {
    const UploadCase& c = GetParam();
    std::string path = tempPath(c.file);
    ASSERT_TRUE(c.write(path)) << SDL_GetError();
    Material material;
    material.setTextureAndShader(path.c_str(), nullptr);
    material.setShaderObject(&defaultShader(1));
    ASSERT_NE(material.textureId(), 0u);
    EXPECT_EQ(material.texture->bytesPerPixel, c.bytesPerPixel);
    EXPECT_EQ(material.texture->format, c.format);
    Mesh mesh = quad();
    mesh.setMaterialObject(&material);
    renderer.draw(mesh, mat4(1.0f));
    EXPECT_EQ(gl->readPixel(20, 30), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Formats, TextureUploadTest, ::testing::ValuesIn(kUploadCases),
                         [](const auto& info) { return paramName(info.param.file); });

using TextureTest = GlTest;

TEST_F(TextureTest, MagnifiedTexelsHaveHardEdgesAndRepeat) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    const std::array<Rgba, 4> texels = {{{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 0, 255}}};
    auto* pixels = static_cast<uint8_t*>(s->pixels);
    // Texel i goes to row i / 2 and column i % 2, so 3 is the lower right one. Each row starts at
    // a multiple of the pitch, which may exceed 8 bytes.
    for (int i = 0; i < 4; ++i) memcpy(pixels + (i / 2) * s->pitch + (i % 2) * 4, &texels[size_t(i)], 4);
    std::string path = tempPath("checker.png");
    ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0);
    SDL_FreeSurface(s);

    Material material;
    material.setTextureAndShader(path.c_str(), nullptr);
    material.setShaderObject(&defaultShader(1));
    // uv 0..2 over 64 pixels: each texel covers 16 x 16 pixels, the image shows twice each way.
    Mesh mesh = quad(-1, -1, 1, 1, 0, 2);
    mesh.setMaterialObject(&material);
    renderer.draw(mesh, mat4(1.0f));

    // The texels use only 0 and 255, so blending two of them gives a colour outside this set: red
    // and green would meet near {128, 128, 0}.
    std::set<std::array<uint8_t, 4>> known;
    for (const Rgba& t : texels) known.insert({t.r, t.g, t.b, t.a});
    for (const Rgba& p : gl->readPixels()) ASSERT_TRUE(known.count({p.r, p.g, p.b, p.a})) << "blended pixel " << p;
    for (int y = 0; y < 64; y += 4)
        for (int x = 0; x < 32; x += 4) ASSERT_EQ(gl->readPixel(x, y), gl->readPixel(x + 32, y)) << x << "," << y;
    EXPECT_EQ(gl->readPixel(8, 8), gl->readPixel(8, 40));
    // Moving 16 pixels reaches the next texel, while 32 pixels return to the same one.
    EXPECT_NE(gl->readPixel(8, 8), gl->readPixel(24, 8));
    EXPECT_NE(gl->readPixel(8, 8), gl->readPixel(8, 24));
}

TEST_F(TextureTest, UnreadableImagesGiveTheMessageAndNoTexture) {
    std::string corrupt = tempPath("corrupt.png");
    // The PNG signature is intact but no valid chunk follows, so decoding has to fail after the
    // file is recognised. The second name is not written here.
    ASSERT_TRUE(writeTextFile(corrupt, std::string("\x89PNG\r\n\x1a\n garbage", 17)));
    const std::string names[] = {corrupt, tempPath("absent.png")};
    for (const std::string& name : names) {
        Texture texture;
        testing::internal::CaptureStdout();
        EXPECT_FALSE(loadTexture(texture, name.c_str()));
        // The exact match also rules out extra output.
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "Couldn't load texture " + name + "\n");
        EXPECT_EQ(texture.id, 0u);
    }
}
}  // namespace
