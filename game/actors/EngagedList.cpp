/*
 * Keeps one shared list of the actors engaged in a fight, held by references that can turn empty.
 * engage() adds, vanish() and Actor::disengage() remove, and the free functions at the end forward
 * to the single instance.
 */
#include "EngagedList.h"
#include "Actor.h"
#include <algorithm>

EngagedList& EngagedList::get() {
    static EngagedList list;
    return list;
}

bool EngagedList::contains(const Actor* a) const {
    return std::any_of(entries.begin(), entries.end(), [a](const EntityRef<Actor>& e) { return e == a; });
}

void EngagedList::engage(Actor* a) {
    if (!a || !isDrawable(a) || contains(a)) return;
    // Empty references are swept out here, when a new actor joins, so other methods must tolerate
    // them.
    std::erase_if(entries, [](const EntityRef<Actor>& e) { return !e; });
    entries.emplace_back(a);
}

void EngagedList::remove(const Actor* a) {
    auto found = std::find_if(entries.begin(), entries.end(), [a](const EntityRef<Actor>& e) { return e == a; });
    // Erasing one entry is enough, because engage() refuses duplicates.
    if (found != entries.end()) entries.erase(found);
}

void EngagedList::disengageAll() {
    // Stops a nested call, should an actor's behaviour call disengageAll() from its own
    // disengage().
    if (disengaging) return;
    disengaging = true;
    // A copy: every disengage takes its actor off the list.
    std::vector<EntityRef<Actor>> walked = entries;
    for (const EntityRef<Actor>& e : walked)
        if (Actor* a = e.get(); a && isDrawable(a)) a->disengage();
    disengaging = false;
}

size_t EngagedList::count() const {
    return size_t(std::count_if(entries.begin(), entries.end(), [](const EntityRef<Actor>& e) {
        const Actor* a = e.get();
        // Dead actors can stay listed until they vanish, so health is checked too.
        return a && isDrawable(a) && a->health != 0;
    }));
}

void engage(Actor* a) { EngagedList::get().engage(a); }
void disengageFromList(const Actor* a) { EngagedList::get().remove(a); }
void disengageAll() { EngagedList::get().disengageAll(); }
size_t engagedCount() { return EngagedList::get().count(); }
void clearEngaged() { EngagedList::get().clear(); }
