#pragma once
#include "props/Prop.h"

class Actor;

// An item lying on a map that the player takes by walking into it. It floats and spins
// above its spot, shows only while its object's flag allows, and stays away once taken.
// The weapon and tool pickups are also the models that actors carry in their hands,
// where they live without a scene or a map.
class Pickup : public Prop {
public:
    explicit Pickup(int32_t classId);
    ~Pickup() override = default;
    void start() override;
    void update(float dt) override;
    void render() override;

    // The player has taken it.
    virtual void collect(Actor* by) { (void)by; }
    // A model of this very item for a hand to hold up, outside any map (owned by the
    // caller); null when every item of its class looks alike and a fresh one will do.
    virtual MapEntity* heldCopy() const { return nullptr; }

    bool isShown() const { return shown; }
    // Taken on an earlier visit: it leaves the scene on its first frame.
    bool isGone() const { return gone; }

    float spinAngle = 0.0f;
    bool shown = true;

protected:
    // The common start, then the model; nothing more for a pickup taken before.
    void startPickup(const char* model, const char* texture, float scale);
    // Marks the pickup as taken before; it is paused on its first frame (a start cannot
    // pause: the entity runs once its start returns).
    void retire() { gone = true; }

private:
    bool gone = false;
};
