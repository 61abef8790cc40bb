// The smaller props: cupboards, signs, model props, lava balls and where furniture stands.
#include "core/Log.h"
#include "props/ModelProp.h"
#include "props/PropBridge.h"
#include "props/PropCupboard.h"
#include "props/PropLavaBall.h"
#include "props/PropRoof.h"
#include "props/PropSign.h"
#include "props/PropTable.h"
#include "support/PropWorld.h"
#include "world/MapEntityFactory.h"
#include <cmath>

namespace {

class PropTest : public PropWorld {};

TEST_F(PropTest, EveryPropAndPickupClassComesFromTheFactory) {
    MapEntityFactory factory;
    for (int32_t c = 2; c < 64; ++c) {
        // Class ids left out of this list, such as 23, 24 and 38, are skipped without a check.
        bool ours = (c >= 2 && c <= 22) || c == 25 || c == 37 || c == 39 || c == 40 || (c >= 42 && c <= 49) ||
                    c == 58 || c == 59 || c == 60 || c == 63;
        if (!ours) continue;
        // The factory counts from 0 while class ids here start at 2, so class 2 is asked for as 0
        // and class 63 as 61.
        MapEntity* e = factory.create(uint8_t(c - 2));
        ASSERT_NE(e, nullptr) << mapClassName(c);
        EXPECT_EQ(e->classId, c) << mapClassName(c);
        // The created entity is not placed in the test world, so the test deletes it itself.
        delete e;
    }
}

TEST_F(PropTest, ACupboardOpensAndShuts) {
    PropCupboard* cupboard = spawn<PropCupboard>(4, 4, 70);
    EXPECT_FALSE(cupboard->isOpen());
    ASSERT_NE(cupboard->model.animation, nullptr) << "the shut clip is forged";
    cupboard->setOpen(true);
    EXPECT_TRUE(cupboard->isOpen());
    // Clips are compared by pointer, which shows that the model plays its own named clip and not a
    // copy.
    EXPECT_EQ(cupboard->model.animation, cupboard->model.findAnimation("open"));
    cupboard->setOpen(false);
    EXPECT_EQ(cupboard->model.animation, cupboard->model.findAnimation("shut"));
}

TEST_F(PropTest, ASignWobblesUntilItsMessageHasBeenRead) {
    // The sign jumps to object 72, whose `say` is what the sign shows.
    object(63, 10, 10, 72, 0, {MapCommand{MapCommand::kSay, 0, 0}});
    map.data.messages.emplace_back("Beware of the chooks.");
    PropSign* sign = spawn<PropSign>(4, 4, 71, 0, {MapCommand{MapCommand::kIf, 9, 99}, MapCommand{MapCommand::kThen, 0, 72}});
    EXPECT_EQ(sign->messageId, 72) << "flag 9 is not set, so the `if` does not jump";
    run(0.5f);
    // The dot product is the cosine of half the tilt, so this limit asks for a tilt of just over
    // half a degree.
    EXPECT_LT(std::fabs(glm::dot(sign->rotation, sign->baseRotation)), 0.99999f) << "it wobbles";
    // Flag 72 marks the message as read. It is the id of the object that holds the text, not the
    // sign's own id, 71.
    map.setFlag(72, true);
    frame();
    // The rotation is sampled after one frame with the flag set, so the sign has had an update in
    // which to stop.
    quat kept = sign->rotation;
    run(0.5f);
    EXPECT_EQ(sign->rotation, kept) << "read: it keeps still";
}

TEST_F(PropTest, AModelPropWithoutItsModelSaysSo) {
    // The missing model is reported while the prop is being spawned, so the capture has to
    // surround that call.
    testing::internal::CaptureStdout();
    ModelProp* bare = spawn<ModelProp>(4, 4, 73);
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("No model found on"), std::string::npos) << log;
    EXPECT_FALSE(bare->model.loaded);
    // Without a model the prop blocks the way as a solid, whereas the crate with a loaded model
    // below has its collider off.
    EXPECT_EQ(bare->collider->kind, Collider::kSolid);

    map.data.messages.emplace_back("models/crate.iqm");
    map.data.messages.emplace_back("mats/crate.png");
    // The commands refer to texts by a one-byte index. Both texts are already appended, so size
    // minus 2 is the model path and the next index is the texture path.
    uint8_t m = uint8_t(map.data.messages.size() - 2);
    ModelProp* crate = spawn<ModelProp>(6, 4, 74, 0,
                                        {MapCommand{MapCommand::kModel, 0, m}, MapCommand{MapCommand::kTexture, 0, uint8_t(m + 1)}});
    EXPECT_TRUE(crate->model.loaded);
    EXPECT_EQ(crate->collider->kind, Collider::kOff);
}

TEST_F(PropTest, RoofsAndBridgesStandAtTheirLevels) {
    raise(4, 4, 3);
    PropRoof* roof = spawn<PropRoof>(4, 4, 75);
    PropBridge* bridge = spawn<PropBridge>(6, 4, 76);
    PropTable* table = spawn<PropTable>(8, 4, 77);
    // The roof's cell was raised to level 3 and the roof stands at level 5, while the bridge on
    // unraised ground stands at level 1.
    EXPECT_FLOAT_EQ(roof->position.y, map.levelHeight(5));
    EXPECT_FLOAT_EQ(bridge->position.y, map.levelHeight(1));
    EXPECT_FLOAT_EQ(table->scale.y, 0.7f);
    run(1.0f);
    EXPECT_FLOAT_EQ(roof->position.y, map.levelHeight(5)) << "props never fall";
}

TEST_F(PropTest, ALavaBallLeapsAtThePlayerAndBurns) {
    TestActor* hero = actorAt(cell(8, 4));
    // Health starts full, so any drop below 6 must come from a hit.
    hero->health = hero->maxHealth = 6;
    PropLavaBall* ball = spawn<PropLavaBall>(4, 4, 78);
    EXPECT_FALSE(ball->visible);
    EXPECT_TRUE(ball->isWaiting());
    // The first four seconds cover the wait and the launch, and the next four cover the fall. The
    // hero stands still throughout, so the aim taken at launch still matches his position.
    run(4.0f);
    EXPECT_TRUE(ball->visible) << "launched";
    EXPECT_NEAR(ball->landingPoint.x, hero->position.x, 0.5f) << "aimed where the player stood";
    run(4.0f);
    EXPECT_LT(hero->health, 6) << "it came down on the player";
}

}  // namespace
