#pragma once
#include "actors/Actor.h"

struct MapObject;

// A townsperson: on the townsfolk's side, never taken out of the world, kept above the
// water line, and turning to greet the player while it has something to say.
class NPCActor : public Actor {
public:
    static constexpr int kSayHops = 4;

    explicit NPCActor(int32_t classNumber);
    void update(float dt) override;
    void resetMotion() override;

    // Reserved for whoever owns this townsperson.
    void* ownerData = nullptr;
    // The object whose dialogue this townsperson carries, or null.
    MapObject* sayObject = nullptr;

protected:
    // Loads `file` with the shared townsfolk animations.
    void loadLook(const char* file, float scale, const char* texture);

private:
    // Follows the object's jumps whose conditions hold to the one that speaks.
    MapObject* findSayObject() const;
};
