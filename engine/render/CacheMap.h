#pragma once
#include "core/Log.h"
#include "core/NameHash.h"
#include <cstdint>
#include <map>

// A shared instance as handed out by a cache. Key 0 marks an instance no cache counts.
template <typename T>
struct CacheHandle {
    T* instance = nullptr;
    uint16_t key = 0;

    bool valid() const { return instance != nullptr; }
};

// A process-wide table from a name key to one shared instance with a count of its
// users. The count is bookkeeping only: nothing is freed while the table lives, so
// handles stay valid for the whole run. A table that owns its instances deletes them
// when it goes (at the program's end), so the leak checker sees every one accounted for.
template <typename T>
class CacheMap {
public:
    explicit CacheMap(bool ownsInstances = false) : owns(ownsInstances) {}
    CacheMap(const CacheMap&) = delete;
    CacheMap& operator=(const CacheMap&) = delete;
    virtual ~CacheMap() {
        if (!owns) return;
        for (auto& [key, entry] : entries) delete entry.handle.instance;
    }

    // One more user of the stored instance; the null handle when the key is unknown.
    CacheHandle<T> get(uint16_t key) {
        auto found = entries.find(key);
        if (found == entries.end()) return {};
        if (found->second.users < INT16_MAX) ++found->second.users;
        return found->second.handle;
    }
    CacheHandle<T> get(const char* name) { return get(nameHash(name)); }

    void add(uint16_t key, T* instance) {
        if (entries.count(key)) {
            logMessage("Cache replace not allowed!");
            return;
        }
        entries[key] = Entry{{instance, key}, 0};
    }

    // One user fewer; the count never goes below 0.
    bool release(const CacheHandle<T>& handle) {
        if (handle.key == 0 || !handle.instance) return false;
        auto found = entries.find(handle.key);
        if (found == entries.end()) {
            trace("Unmanaged instance\n");
            return false;
        }
        if (found->second.users > 0) --found->second.users;
        return true;
    }

    int16_t users(uint16_t key) const {
        auto found = entries.find(key);
        return found == entries.end() ? 0 : found->second.users;
    }

private:
    struct Entry {
        CacheHandle<T> handle;
        int16_t users = 0;
    };
    std::map<uint16_t, Entry> entries;
    bool owns;
};
