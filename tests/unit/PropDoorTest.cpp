// Doors and gates opened by their flags, the key and the electric sword's obelisk.
#include "props/PropDoor.h"
#include "props/PropGate.h"
#include "props/PropLockDoor.h"
#include "props/PropObelisk.h"
#include "support/PropWorld.h"
#include <cmath>

namespace {

class PropDoorTest : public PropWorld {
protected:
    // The door object again on a map loaded once more: same record and flags, new entity.
    template <class T>
    T* reload(T* door) {
        // The map record is fetched first, because the door must not be read once it has been
        // destroyed.
        MapObject* o = door->mapObject;
        destroy(door);
        T* again = new T();
        again->mapObject = o;
        // Record and entity point at each other, so both links are renewed before the new door is
        // placed. The frame that follows gives it one update before the test looks at it.
        o->entity = again;
        place(again, cell(o->x, o->y));
        frame();
        return again;
    }
};

TEST_F(PropDoorTest, ALockDoorOpensOnlyToTheKeyAndStaysOpen) {
    // The door's id, 17, is also the flag that records its opening. That flag is what lets the
    // reloaded door start open.
    PropLockDoor* door = spawn<PropLockDoor>(5, 5, 17);
    actorAt(cell(5, 7));
    run(1.0f);
    EXPECT_TRUE(door->isLocked());
    EXPECT_FALSE(door->canOpen());
    EXPECT_EQ(door->collider->kind, Collider::kSolid);

    door->unlock();
    run(1.0f);
    EXPECT_TRUE(door->isOpen());
    EXPECT_FALSE(door->isLocked());
    EXPECT_EQ(door->collider->kind, Collider::kOff);
    EXPECT_TRUE(map.hasFlag(17)) << "its own id records it";
    // The dot product of two unit rotations is the cosine of half the angle between them. A
    // quarter turn gives about 0.71 and no turn gives 1. The absolute value is needed because a
    // quaternion and its negative are the same rotation.
    EXPECT_LT(std::fabs(glm::dot(door->rotation, door->closedRotation)), 0.75f) << "it swung a quarter turn";

    door = reload(door);
    EXPECT_TRUE(door->isOpen()) << "open again when the map comes back";
}

TEST_F(PropDoorTest, ADoorWithAKeyFlagOpensAsSoonAsTheFlagIsSet) {
    // The unlock command's last value, 12, becomes the key flag. It is separate from the door's
    // own id, 18.
    PropDoor* door = spawn<PropDoor>(5, 5, 18, 0, {MapCommand{MapCommand::kUnlock, 0, 12}});
    EXPECT_EQ(door->keyFlag, 12);
    EXPECT_TRUE(door->isLocked());
    map.setFlag(12, true);
    frame();
    EXPECT_TRUE(door->isOpen());
    EXPECT_FALSE(door->isLocked());
}

TEST_F(PropDoorTest, ADoorFollowsItsFlagBothWays) {
    PropDoor* door = spawn<PropDoor>(5, 5, 18, 44);
    EXPECT_FALSE(door->isOpen());
    map.setFlag(44, true);
    frame();
    EXPECT_TRUE(door->isOpen());
    map.setFlag(44, false);
    // Closing gets two seconds so that the swing can finish before the rotation is compared.
    run(2.0f);
    EXPECT_FALSE(door->isOpen());
    EXPECT_EQ(door->collider->kind, Collider::kSolid);
    EXPECT_NEAR(std::fabs(glm::dot(door->rotation, door->closedRotation)), 1.0f, 0.01f) << "swung shut";
}

TEST_F(PropDoorTest, ADoorSwingsAwayFromThePlayer) {
    // Both doors face north (-z); the hero stands south of one and north of the other.
    PropDoor* south = spawn<PropDoor>(3, 5, 18, 44);
    PropDoor* north = spawn<PropDoor>(9, 5, 19, 45);
    TestActor* hero = actorAt(cell(3, 7));
    run(0.2f);
    map.setFlag(44, true);
    run(2.0f);
    // The hero changes sides before flag 45 is set, since the swing direction depends on where he
    // stands when the door opens.
    hero->position = cell(9, 3);
    run(0.2f);
    map.setFlag(45, true);
    run(2.0f);
    // Turning the local x axis by each door's rotation gives its direction. Opposite quarter turns
    // point opposite ways, so the dot product is -1.
    vec3 a = south->rotation * vec3(1, 0, 0), b = north->rotation * vec3(1, 0, 0);
    EXPECT_NEAR(glm::dot(a, b), -1.0f, 0.05f) << "opposite swings for opposite sides";
}

TEST_F(PropDoorTest, TheElectricSwordsObeliskOpensItsGate) {
    PropObelisk* obelisk = spawn<PropObelisk>(4, 4, 33);
    // The gate follows flag 33, which is the obelisk's id, so powering the obelisk opens it
    // without a direct link between the two.
    PropGate* gate = spawn<PropGate>(8, 4, 34, 33);
    actorAt(cell(4, 6));
    run(0.5f);
    EXPECT_FALSE(obelisk->isOn()) << "touching does not power it";
    EXPECT_FALSE(gate->isOpen());

    obelisk->power();
    run(3.0f);
    EXPECT_TRUE(obelisk->isOn()) << "it stays on with nothing touching it";
    EXPECT_TRUE(map.hasFlag(33));
    EXPECT_TRUE(gate->isOpen());
    EXPECT_EQ(gate->position, cell(8, 4)) << "a gate keeps its place";

    obelisk = reload(obelisk);
    run(1.0f);
    EXPECT_TRUE(obelisk->isOn()) << "still powered when the map comes back";
}

}  // namespace
