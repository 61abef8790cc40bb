#pragma once
#include <cstdint>

class Actor;

// What a monster class is made of: its row of the monster table.
struct MonsterBody {
    float radius;
    uint8_t health;
    // Whether the health grows with the difficulty and "newgame+".
    bool scaled;
    float walkSpeed;
    uint8_t contactDamage;
    float shadowSize;
    float hurtStunScale;

    // Makes `actor` a hostile of this build.
    void applyTo(Actor& actor) const;
};
