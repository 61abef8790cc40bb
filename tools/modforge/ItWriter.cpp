/*
 * Turns a Module into the bytes of an Impulse Tracker file and saves them. encode appends the
 * parts in file order and leaves zeros where an offset is not yet known, then patches each one
 * once the part it points to is about to be appended. Patterns are packed row by row on the way,
 * and the sample data comes last. write encodes everything in memory before it opens the file.
 */
#include "ItWriter.h"
#include <cstdio>
#include <cstring>

namespace it {
namespace {

// Numbers go out low byte first, as the format wants, and bits above the field's width are
// dropped.
class Bytes {
public:
    void u8(uint32_t v) { out.push_back(uint8_t(v)); }
    void u16(uint32_t v) {
        u8(v & 0xFF);
        u8(v >> 8);
    }
    void u32(uint32_t v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    }
    void text(const std::string& s, size_t size) {
        // The last byte is always zero, so a field of 26 holds at most 25 characters; longer text
        // is cut.
        for (size_t i = 0; i < size; ++i) u8(i + 1 < size && i < s.size() ? uint8_t(s[i]) : 0);
    }
    void tag(const char* t) {
        for (int i = 0; i < 4; ++i) u8(uint8_t(t[i]));
    }
    void patch32(size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) out[at + size_t(i)] = uint8_t(v >> (8 * i));
    }
    size_t size() const { return out.size(); }
    std::vector<uint8_t> out;
};

std::vector<uint8_t> packPattern(const Pattern& p) {
    Bytes b;
    for (int row = 0; row < p.rows; ++row) {
        for (int ch = 0; ch < p.channels && ch < 64; ++ch) {
            const Cell& c = p.at(row, ch);
            if (c.empty()) continue;
            uint8_t mask = 0;
            // Tested against kNoNote because note 0 is valid, just as volume 0 is below.
            if (c.note != kNoNote) mask |= 1;
            if (c.sample) mask |= 2;
            if (c.volume >= 0) mask |= 4;
            if (c.command) mask |= 8;
            // Channels count from 1 because a 0 byte ends the row; the high bit announces a mask.
            // Note 60 with sample 3 on the first channel packs to 81 03 3C 03 in hex.
            b.u8(uint32_t(ch + 1) | 0x80);
            b.u8(mask);
            if (mask & 1) b.u8(uint32_t(c.note));
            if (mask & 2) b.u8(c.sample);
            if (mask & 4) b.u8(uint32_t(c.volume));
            if (mask & 8) {
                b.u8(c.command);
                b.u8(c.param);
            }
        }
        b.u8(0);
    }
    return b.out;
}

}  // namespace

std::vector<uint8_t> encode(const Module& m) {
    Bytes b;
    // One more for the end marker.
    size_t orderCount = m.orders.size() + 1;
    b.tag("IMPM");
    b.text(m.title, 26);
    b.u16(0x1004);  // row highlight: beats of 4 rows, bars of 16
    b.u16(uint32_t(orderCount));
    b.u16(0);  // instruments: sample mode
    b.u16(uint32_t(m.samples.size()));
    b.u16(uint32_t(m.patterns.size()));
    b.u16(0x0214);  // made with / compatible with
    b.u16(0x0214);
    b.u16(0x01 | 0x08);  // stereo, linear slides
    b.u16(0);
    b.u8(m.globalVolume);
    b.u8(m.mixVolume);
    b.u8(m.speed);
    b.u8(m.tempo);
    b.u8(128);  // panning separation
    b.u8(0);
    b.u16(0);  // no message
    b.u32(0);
    b.u32(0);
    // Channels past channelCount are centred (32) and switched off (128).
    for (int ch = 0; ch < 64; ++ch) b.u8(ch < m.channelCount ? m.channelPan[size_t(ch)] : 32 | 128);
    for (int ch = 0; ch < 64; ++ch) b.u8(64);
    for (uint8_t o : m.orders) b.u8(o);
    b.u8(kEndOfSong);

    size_t sampleOffsets = b.size();
    for (size_t i = 0; i < m.samples.size(); ++i) b.u32(0);
    size_t patternOffsets = b.size();
    for (size_t i = 0; i < m.patterns.size(); ++i) b.u32(0);

    std::vector<size_t> dataPointers;
    for (size_t i = 0; i < m.samples.size(); ++i) {
        const Sample& s = m.samples[i];
        b.patch32(sampleOffsets + 4 * i, uint32_t(b.size()));
        b.tag("IMPS");
        b.text(s.name, 13);  // DOS file name and its zero
        b.u8(s.globalVolume);
        b.u8(0x01 | 0x02 | (s.loop ? 0x10 : 0));  // present, 16-bit, loop
        b.u8(s.volume);
        b.text(s.name, 26);
        b.u8(0x01);  // signed samples
        b.u8(32);    // default pan, not used
        // Length and loop points count samples, not bytes.
        b.u32(uint32_t(s.data.size()));
        b.u32(s.loop ? s.loopStart : 0);
        b.u32(s.loop ? s.loopEnd : 0);
        b.u32(s.c5Speed);
        b.u32(0);
        b.u32(0);
        // Remembers where this header's data pointer sits, to be filled in when the PCM is
        // appended.
        dataPointers.push_back(b.size());
        b.u32(0);
        b.u32(0);  // no vibrato
    }
    for (size_t i = 0; i < m.patterns.size(); ++i) {
        b.patch32(patternOffsets + 4 * i, uint32_t(b.size()));
        std::vector<uint8_t> packed = packPattern(m.patterns[i]);
        // A 16-bit field, so a packed pattern must stay below 65536 bytes.
        b.u16(uint32_t(packed.size()));
        b.u16(uint32_t(m.patterns[i].rows));
        b.u32(0);
        b.out.insert(b.out.end(), packed.begin(), packed.end());
    }
    for (size_t i = 0; i < m.samples.size(); ++i) {
        b.patch32(dataPointers[i], uint32_t(b.size()));
        for (int16_t v : m.samples[i].data) b.u16(uint16_t(v));
    }
    return b.out;
}

bool write(const std::string& path, const Module& module) {
    std::vector<uint8_t> bytes = encode(module);
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // The file is closed even after a short write, and a failure on closing counts too, since
    // buffered bytes may be written just then.
    return fclose(f) == 0 && ok;
}

}  // namespace it
