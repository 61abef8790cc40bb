#include "SaveFile.h"
#include "AtomicFile.h"
#include "Progress.h"
#include "core/Files.h"
#include "core/Log.h"
#include "core/NameHash.h"
#include <algorithm>
#include <cstring>

namespace {
constexpr size_t kOldStateSize = 32;

uint16_t currentMagic() { return nameHash("v101"); }
uint16_t wayMarker() { return nameHash("way"); }

// Counts are 16-bit in the file; a longer list is cut so the count still matches.
uint16_t fileCount(size_t size) { return uint16_t(std::min<size_t>(size, UINT16_MAX)); }

// Little-endian fields, one writeBlock each; after the first failure (which closes the
// stream) nothing more is written.
class FieldWriter {
public:
    explicit FieldWriter(SDL_RWops* s) : stream(s) {}
    void bytes(const void* data, size_t size) {
        if (ok && writeBlock(stream, data, size, 1) != 1) ok = false;
    }
    void u8(uint8_t v) { bytes(&v, 1); }
    void u16(uint16_t v) {
        // Low byte first: 0x0102 is written as 02 01.
        const uint8_t b[2] = {uint8_t(v), uint8_t(v >> 8)};
        bytes(b, 2);
    }
    void u32(uint32_t v) {
        const uint8_t b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
        bytes(b, 4);
    }
    // Stays false after the first failure; look at it before committing.
    bool ok = true;

private:
    SDL_RWops* stream;
};

// Little-endian fields, one readBlock each. A field is stored only when it was read
// whole, so a short file never leaves half a value behind; a failed read closes the stream.
class FieldReader {
public:
    explicit FieldReader(SDL_RWops* s) : stream(s) {}
    bool bytes(void* out, size_t size) {
        uint8_t buffer[MapState::kSize];
        if (readBlock(stream, buffer, size, 1) != 1) return false;
        memcpy(out, buffer, size);
        return true;
    }
    bool u8(uint8_t& out) { return bytes(&out, 1); }
    bool u16(uint16_t& out) {
        uint8_t b[2];
        if (!bytes(b, 2)) return false;
        out = uint16_t(b[0] | b[1] << 8);
        return true;
    }
    bool u32(uint32_t& out) {
        uint8_t b[4];
        if (!bytes(b, 4)) return false;
        out = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
        return true;
    }
    void close() { closeFile(stream); }
    // Closes the stream; true when nothing was left unread.
    bool end() {
        uint8_t extra;
        if (readBlock(stream, &extra, 1, 1) != 1) return true;
        close();
        return false;
    }

private:
    SDL_RWops* stream;
};

void writeRecord(FieldWriter& out, Progress& r) {
    out.u16(currentMagic());
    out.u16(r.currentMap);
    out.u16(r.previousMap);
    uint16_t states = fileCount(r.mapStates.size());
    out.u16(states);
    for (uint16_t i = 0; i < states; ++i) {
        out.u16(r.mapStates[i].map);
        out.bytes(r.mapStates[i].state, MapState::kSize);
    }
    out.u16(wayMarker());
    out.u16(r.wayKey);
    uint16_t flags = fileCount(r.flags.size());
    out.u16(flags);
    for (uint16_t i = 0; i < flags; ++i) out.u16(r.flags[i]);
    out.bytes(r.inventory, Progress::kInventorySize);
    out.u8(r.entryBytes[0]);
    out.u8(r.entryBytes[1]);
    out.u16(r.savePointMap);
    out.u32(r.playSeconds);
    out.u16(r.deaths);
    out.u8(r.difficulty);
    out.u8(r.respawnRule);
    // The lowest values are lowered in the record itself, so this is done only once the fields
    // before them have gone out.
    if (!out.ok) return;
    r.lowestDifficulty = std::min(r.lowestDifficulty, r.difficulty);
    out.u8(r.lowestDifficulty);
    if (!out.ok) return;
    r.lowestRespawnRule = std::min(r.lowestRespawnRule, r.respawnRule);
    out.u8(r.lowestRespawnRule);
}

bool readMapStates(FieldReader& in, Progress& r, size_t stateSize) {
    uint16_t count;
    if (!in.u16(count)) return false;
    for (uint16_t i = 0; i < count; ++i) {
        MapState entry;
        // An old file fills only the first 32 bytes of the state; the rest stays as the new entry
        // has it.
        if (!in.u16(entry.map) || !in.bytes(entry.state, stateSize)) return false;
        r.putMapState(entry);
    }
    return true;
}

bool readFlagCount(FieldReader& in, Progress& r, bool current, uint16_t& count) {
    uint16_t value;
    if (!in.u16(value)) return false;
    if (!current && value != wayMarker()) {
        count = value;
        return true;
    }
    // A current file always has the marker here: anything else is damage.
    if (value != wayMarker()) {
        in.close();
        return false;
    }
    return in.u16(r.wayKey) && in.u16(count);
}

bool readTail(FieldReader& in, Progress& r) {
    // Read into a buffer first, so that the cooler level is within range before the record takes
    // it: a level above kMaxCoolerLevel becomes 1.
    uint8_t inventory[Progress::kInventorySize];
    if (!in.bytes(inventory, sizeof inventory)) return false;
    if (inventory[Progress::kCoolerLevelByte] > Progress::kMaxCoolerLevel) inventory[Progress::kCoolerLevelByte] = 1;
    r.storeInventory(inventory);
    return in.u8(r.entryBytes[0]) && in.u8(r.entryBytes[1]) && in.u16(r.savePointMap) &&
           in.u32(r.playSeconds) && in.u16(r.deaths) && in.u8(r.difficulty) && in.u8(r.respawnRule) &&
           in.u8(r.lowestDifficulty) && in.u8(r.lowestRespawnRule);
}
}  // namespace

bool saveProgress(Progress& record, const std::string& path, int* error) {
    trace("Saving game to %s...\n", path.c_str());
    AtomicFile file(path);
    bool saved = false;
    if (SDL_RWops* stream = file.open()) {
        FieldWriter out(stream);
        writeRecord(out, record);
        saved = out.ok && file.commit();
    }
    if (!saved) logMessage("Error: Unable to save file! %s\n", SDL_GetError());
    if (error) *error = saved ? 0 : file.error();
    return saved;
}

bool loadProgress(Progress& r, const std::string& path, SaveFormat* format) {
    r.reset();
    if (format) *format = SaveFormat::kOld;
    // Read-only access: a save the player protected, or one shipped with an installed
    // copy, still loads.
    SDL_RWops* stream = openFile(path, "rb");
    if (!stream) return false;
    FieldReader in(stream);
    uint16_t first;
    if (!in.u16(first)) return false;
    bool current = first == currentMagic();
    if (format && current) *format = SaveFormat::kCurrent;
    if (!current)
        r.currentMap = first;
    else if (!in.u16(r.currentMap))
        return false;
    if (!in.u16(r.previousMap) || !readMapStates(in, r, current ? MapState::kSize : kOldStateSize))
        return false;
    uint16_t flags;
    if (!readFlagCount(in, r, current, flags)) return false;
    for (uint16_t i = 0; i < flags; ++i) {
        uint16_t key;
        if (!in.u16(key)) return false;
        r.setFlag(key, true);
    }
    if (!current) {
        r.setFlag("ogmaps", true);
        r.setFlag("oghacks", true);
    }
    // What follows a whole record was never written by the game.
    return readTail(in, r) && in.end();
}
