/*
 * Starts a hut from a look built at run time, because the object's name key chooses between the
 * store's model and the plain one.
 */
#include "PropHut.h"
#include "core/NameHash.h"
#include "world/MapObject.h"

void PropHut::start() {
    bool store = mapObject->nameKey == nameHash("hutstore");
    PropLook look{1.0f, store ? "models/hutstore.iqm" : "models/hut.iqm", "models/hut.png", 1.0f, Collider::kSolid,
                  vec3(2.1f, 1.0f, 1.2f), vec3(0.0f), 3.75f, Shadow::kRectangle};
    startWith(look);
    shadow->widthScale = 1.3f;
}
