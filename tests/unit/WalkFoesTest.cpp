// Which monster a walker fights on its way to strike something else.
#include "flow/WalkFoes.h"
#include "support/ActorWorld.h"

namespace {
using WalkFoesTest = ActorWorld;
constexpr int32_t kMonster = 50;
}  // namespace

TEST_F(WalkFoesTest, FightsTheNearestMonsterWithinReachThatIsNotTheTarget) {
    paintFlat(16);
    TestActor* walker = actorAt({10, 0, 10});
    TestActor* target = actorAt({11, 0, 10}, Actor::kHostileSide, kMonster);
    actorAt({10, 0, 11}, Actor::kTownSide, 26);                  // a townee at the elbow
    actorAt({10, 3, 12}, Actor::kHostileSide, kMonster);          // aloft
    actorAt({18, 0, 10}, Actor::kHostileSide, kMonster);          // far off
    TestActor* near = actorAt({12, 0, 11}, Actor::kHostileSide, kMonster);
    TestActor* nearer = actorAt({9, 0, 9}, Actor::kHostileSide, kMonster);
    WalkFoes foes;
    EXPECT_EQ(foes.atHand(target, map, *walker), nearer);
    nearer->health = 0;
    EXPECT_EQ(foes.atHand(target, map, *walker), near) << "the defeated one is out of it";
    destroy(near);
    EXPECT_EQ(foes.atHand(target, map, *walker), nullptr);
}

// Only another blade hurts some monsters: a fight that leaves no mark is given up, one whose
// blows tell goes on.
TEST_F(WalkFoesTest, LeavesAloneAMonsterThatShrugsOffBlows) {
    paintFlat(16);
    TestActor* walker = actorAt({10, 0, 10});
    TestActor* foe = actorAt({11, 0, 10}, Actor::kHostileSide, kMonster);
    foe->health = 9;
    WalkFoes foes;
    for (uint32_t i = 0; i < WalkFoes::kShrugFrames; ++i) ASSERT_EQ(foes.atHand(nullptr, map, *walker), foe) << i;
    foe->health = 8;
    for (uint32_t i = 0; i < WalkFoes::kShrugFrames; ++i) ASSERT_EQ(foes.atHand(nullptr, map, *walker), foe) << i;
    EXPECT_EQ(foes.atHand(nullptr, map, *walker), foe);
    EXPECT_EQ(foes.atHand(nullptr, map, *walker), nullptr);
    foe->health = 1;
    EXPECT_EQ(foes.atHand(nullptr, map, *walker), nullptr) << "left alone for good";
}
