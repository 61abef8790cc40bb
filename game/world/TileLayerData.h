#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>
#include <tinyxml2.h>

// The gids of a tile layer's `data` element in each of the editor's encodings: CSV, XML
// `tile` elements, and base64 plain or compressed with zlib or gzip.
class TileLayerData {
public:
    static constexpr int kMaxDigits = 15;

    // Reads up to `cells` gids (the rest stay 0); `extra` counts gids beyond them. False, with
    // `error` saying why, for data that cannot be read.
    bool read(const tinyxml2::XMLElement* data, size_t cells);

    std::vector<uint32_t> gids;
    size_t extra = 0;
    std::string error;

private:
    void store(uint32_t gid);
    void readCsv(const char* text);
    void readTileElements(const tinyxml2::XMLElement* data);
    bool readBase64(const char* text, const char* compression);
    bool inflate(const std::vector<uint8_t>& packed, std::vector<uint8_t>& bytes);

    size_t stored = 0;
};
