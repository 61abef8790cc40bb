#pragma once
#include <cstdint>
#include <memory>

// A text of fixed capacity as stored in map records: at most capacity - 1 characters.
// An empty or absent text holds no buffer at all.
class MapStr {
public:
    MapStr(uint16_t capacity, const char* text);
    MapStr(const MapStr& other);
    MapStr& operator=(const MapStr& other);
    MapStr(MapStr&&) = default;
    MapStr& operator=(MapStr&&) = default;
    virtual ~MapStr() = default;

    void set(const char* text);
    // The text, or `fallback` when there is none.
    const char* str(const char* fallback = nullptr) const { return buffer ? buffer.get() : fallback; }
    bool empty() const { return !buffer; }
    uint16_t capacity() const { return size; }

private:
    uint16_t limit;
    uint16_t size = 0;
    std::unique_ptr<char[]> buffer;
};

class MapName : public MapStr {
public:
    static constexpr uint16_t kCapacity = 16;
    MapName(const char* text = nullptr) : MapStr(kCapacity, text) {}
};

class MapPath : public MapStr {
public:
    static constexpr uint16_t kCapacity = 64;
    MapPath(const char* text = nullptr) : MapStr(kCapacity, text) {}
};

class MapMessage : public MapStr {
public:
    static constexpr uint16_t kCapacity = 256;
    MapMessage(const char* text = nullptr) : MapStr(kCapacity, text) {}
};
