/*
 * Picks a townsperson's model and texture from its map object, which must be set before loadModel
 * runs.
 */
#include "NPCTownee.h"
#include "core/NameHash.h"
#include "world/MapObject.h"
#include <cstdio>

NPCTownee::NPCTownee() : NPCActor(kClassNumber) { setSound(kVoiceTalk, "sfx/vox-smith%d.wav", 5, 0.5f); }

void NPCTownee::lookNumbers(const char* name, uint8_t id, int& body, int& coat) {
    uint16_t a = id;
    if (name && name[0]) {
        a = 2;
        // For "BOB" the sum is 2 + 2 + 15 + 2 = 21, so the body is 21 % 3 + 1 = 1 and the coat is
        // 10 % 3 + 1 = 2. Only the first three characters count.
        for (int i = 0; i < 3 && name[i]; ++i) a = uint16_t(a + (uint8_t(name[i]) - 64));
    }
    body = a % 3 + 1;
    coat = a / 2 % 3 + 1;
}

void NPCTownee::loadModel() {
    uint16_t key = mapObject->nameKey;
    if (key == nameHash("quilby")) {
        loadLook("models/npc-jb.iqm", 0.34f, "models/npc-jb.png");
    } else if (key == nameHash("fennick")) {
        loadLook("models/npc-jd.iqm", 0.34f, "models/npc-jd.png");
    } else {
        int body = 1, coat = 1;
        lookNumbers(mapObject->name.str(), mapObject->id, body, coat);
        // Member buffers keep these names valid as long as the townee exists.
        snprintf(modelName, sizeof modelName, "models/townee%d.iqm", body);
        snprintf(textureName, sizeof textureName, "models/townee%d.png", coat);
        loadLook(modelName, 0.34f, textureName);
    }
    Actor::loadModel();
}
