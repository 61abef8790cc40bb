#pragma once
#include "Entity.h"
#include <memory>

// A reference to an entity kept across frames (a target, an attacker, an effect's source).
// It answers null once the entity has been deleted, so nobody reads freed memory.
template <class T = Entity>
class EntityRef {
public:
    EntityRef() = default;
    EntityRef(T* e) { *this = e; }
    EntityRef& operator=(T* e) {
        ptr = e;
        flag = e ? std::weak_ptr<bool>(static_cast<const Entity*>(e)->aliveFlag()) : std::weak_ptr<bool>();
        return *this;
    }

    // The entity while its memory lives, else null. Use isAlive() on it for "still in a scene".
    T* get() const {
        std::shared_ptr<bool> alive = flag.lock();
        return alive && *alive ? ptr : nullptr;
    }
    // The entity while it lives and is in a scene (not removed or destroyed).
    T* live() const {
        T* e = get();
        return isAlive(e) ? e : nullptr;
    }
    void reset() { *this = nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const T* e) const { return get() == e; }

private:
    T* ptr = nullptr;
    std::weak_ptr<bool> flag;
};
