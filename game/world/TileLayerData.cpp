/*
 * Unpacks a tile layer into a list with one gid per cell, picking the reader by the encoding
 * attribute. Every reader hands its gids in order to store, which fills the cells and counts the
 * surplus. Base64 data passes through decoding, optional decompression and a check for whole gids
 * before anything is stored. read resets the results first, so one object can read several layers
 * in turn.
 */
#include "TileLayerData.h"
#include <cctype>
#include <cstring>
#include <zlib.h>

namespace {
int base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// False on a character outside the alphabet; white space and padding are skipped.
bool decodeBase64(const char* text, std::vector<uint8_t>& out) {
    uint32_t bits = 0;
    int count = 0;
    for (const char* p = text; *p; ++p) {
        if (isspace(static_cast<unsigned char>(*p)) || *p == '=') continue;
        int v = base64Value(*p);
        if (v < 0) return false;
        bits = (bits << 6) | uint32_t(v);
        count += 6;
        // A byte leaves as soon as 8 bits are waiting: "TW" is 19 and 22, together 1238 in 12
        // bits, which gives byte 77 and keeps 4 bits for the next.
        if (count >= 8) {
            count -= 8;
            out.push_back(uint8_t(bits >> count));
        }
    }
    // Fewer than 8 leftover bits are dropped, so text without its padding decodes just the same.
    return true;
}
}  // namespace

bool TileLayerData::read(const tinyxml2::XMLElement* data, size_t cells) {
    gids.assign(cells, 0);
    extra = stored = 0;
    error.clear();
    const char* encoding = data->Attribute("encoding");
    const char* text = data->GetText();
    // Checked before the encoding, because a chunked layer can name one too and would otherwise be
    // read as if its cells were here.
    if (data->FirstChildElement("chunk")) {
        error = "infinite maps (chunked layers) are not supported";
        return false;
    }
    if (!encoding) {
        if (data->FirstChildElement("tile")) readTileElements(data);
        else if (text) readCsv(text);
        return true;
    }
    if (!strcmp(encoding, "csv")) {
        if (text) readCsv(text);
        return true;
    }
    if (!strcmp(encoding, "base64")) return readBase64(text ? text : "", data->Attribute("compression"));
    error = std::string("the encoding \"") + encoding + "\" is not supported";
    return false;
}

void TileLayerData::store(uint32_t gid) {
    if (stored < gids.size()) gids[stored++] = gid;
    else ++extra;
}

void TileLayerData::readCsv(const char* text) {
    // At most 15 digits are taken, which always fit in 64 bits; the rest of a longer number is
    // ignored.
    uint64_t number = 0;
    int digits = 0;
    auto finish = [&] {
        // An empty field stores nothing, so "1,,2" gives two gids and the later ones move up a
        // cell.
        if (digits == 0) return;
        store(uint32_t(number));
        number = 0;
        digits = 0;
    };
    // Only digits count; anything else but a comma is skipped. The whole text is read, as a
    // 255 x 255 map in CSV runs far beyond 64 KiB.
    for (const char* p = text; *p; ++p) {
        if (*p == ',') finish();
        else if (isdigit(static_cast<unsigned char>(*p)) && digits < kMaxDigits) {
            number = number * 10 + uint64_t(*p - '0');
            ++digits;
        }
    }
    // The last number has no comma after it.
    finish();
}

void TileLayerData::readTileElements(const tinyxml2::XMLElement* data) {
    for (auto* t = data->FirstChildElement("tile"); t; t = t->NextSiblingElement("tile"))
        store(t->UnsignedAttribute("gid", 0));
}

bool TileLayerData::readBase64(const char* text, const char* compression) {
    std::vector<uint8_t> bytes;
    if (!decodeBase64(text, bytes)) {
        error = "the base64 tile data is damaged";
        return false;
    }
    if (compression && *compression) {
        if (strcmp(compression, "zlib") && strcmp(compression, "gzip")) {
            error = std::string("the compression \"") + compression + "\" is not supported";
            return false;
        }
        std::vector<uint8_t> packed;
        packed.swap(bytes);
        if (!inflate(packed, bytes)) {
            error = std::string("the ") + compression + " tile data is damaged";
            return false;
        }
    }
    if (bytes.size() % 4) {
        error = "the tile data does not hold whole gids";
        return false;
    }
    // Gids are stored lowest byte first: the bytes 1, 2, 0, 0 make 513.
    for (size_t i = 0; i + 4 <= bytes.size(); i += 4)
        store(uint32_t(bytes[i]) | uint32_t(bytes[i + 1]) << 8 | uint32_t(bytes[i + 2]) << 16 |
              uint32_t(bytes[i + 3]) << 24);
    return true;
}

bool TileLayerData::inflate(const std::vector<uint8_t>& packed, std::vector<uint8_t>& bytes) {
    // The layer needs 4 bytes a cell; a little more shows extra gids, and no stream can make
    // us hold more than that.
    size_t limit = gids.size() * 4 + 4096;
    bytes.assign(limit, 0);
    z_stream z{};
    if (inflateInit2(&z, 15 + 32) != Z_OK) return false;  // 32: zlib or gzip header
    z.next_in = const_cast<Bytef*>(packed.data());
    z.avail_in = uInt(packed.size());
    z.next_out = bytes.data();
    z.avail_out = uInt(bytes.size());
    int status = ::inflate(&z, Z_FINISH);
    size_t produced = bytes.size() - z.avail_out;
    inflateEnd(&z);
    // A full buffer counts as success although the stream goes on: the layer has all its cells by
    // then, and the 4096 spare bytes show up as 1024 extra gids. A stream that breaks off earlier
    // is an error.
    bool full = (status == Z_OK || status == Z_BUF_ERROR) && z.avail_out == 0;
    if (status != Z_STREAM_END && !full) return false;
    bytes.resize(produced);
    return true;
}
