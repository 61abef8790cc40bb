/*
 * Builds a prop from the map's own text: the values of the object's model and texture commands are
 * indices into the map's messages, which give the file names.
 */
#include "ModelProp.h"
#include "core/Log.h"
#include "world/MapObject.h"
#include "world/TileMap.h"

// Reads map without a check, so start calls it only when there is a map.
const char* ModelProp::commandText(int32_t code) const {
    const MapCommand* c = findCommand(code);
    if (!c || c->value >= map->data.messages.size()) return nullptr;
    return map->data.messages[c->value].str();
}

void ModelProp::start() {
    Prop::start();
    autoCull = false;
    const char* objectName = mapObject->name.str("");
    const char* file = map ? commandText(MapCommand::kModel) : nullptr;
    const char* texture = map ? commandText(MapCommand::kTexture) : nullptr;
    if (!file) {
        logMessage("No model found on %s\n ", objectName);
        return;
    }
    if (!texture) {
        logMessage("No texture found on %s\n ", objectName);
        return;
    }
    // The members are passed on, not the local pointers, because loadModel needs names that last
    // as long as the prop.
    modelPath.set(file);
    texturePath.set(texture);
    loadModel(modelPath.str(), texturePath.str(), 1.0f);
    setCollider(Collider::kOff, vec3(0.0f), vec3(0.0f));
}
