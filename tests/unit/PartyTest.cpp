// Townsfolk join the player's party, follow in a chain, and come back on the next map.
#include "behaviours/FollowBehaviour.h"
#include "flow/Progress.h"
#include "flow/SaveSlots.h"
#include "player/Party.h"
#include "scene/Collider.h"
#include "support/PlayerWorld.h"

namespace {
// Drives the party from flag to live follower. A set membership flag makes takeMap create an actor
// of that class, each new member trails the one before it, and clearMembers destroys the live
// actors while the flag stays in the progress. The fixture adds the map to the scene and names the
// player leader before its first takeMap. Tests then set flags and call takeMap again to get
// members, and step frames so that the behaviours can act.
constexpr int32_t kWoodsmith = 29, kLocksmith = 30;

class PartyTest : public PlayerWorld {
protected:
    void SetUp() override {
        PlayerWorld::SetUp();
        scene.add(&map);
        frames(2);
        party().setLeader(player);
        party().takeMap(&map);
    }
    // Members are cleared while the map is still in the scene and the base world still stands.
    void TearDown() override {
        party().clearMembers();
        scene.remove(&map);
        PlayerWorld::TearDown();
    }
    // Gives null when the member's behaviour is not a FollowBehaviour, so a wrong behaviour shows
    // up as a failed comparison.
    static const Actor* leaderOf(const Actor* member) {
        auto* follow = dynamic_cast<FollowBehaviour*>(member->behaviour());
        return follow ? follow->leaderActor() : nullptr;
    }
};
}  // namespace

TEST_F(PartyTest, MembersFromTheFlagsFollowInAChainWithTheAxe) {
    progress().setFlag(Party::membershipFlag(kWoodsmith), true);
    progress().setFlag(Party::membershipFlag(kLocksmith), true);
    party().takeMap(&map);
    std::vector<Actor*> members = party().liveMembers();
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0]->classId, kWoodsmith);
    EXPECT_EQ(members[1]->classId, kLocksmith);
    frames(2);
    EXPECT_EQ(leaderOf(members[0]), player);
    // The second member follows the first, not the player, which is what makes it a chain.
    EXPECT_EQ(leaderOf(members[1]), members[0]);
    for (Actor* m : members) {
        EXPECT_EQ(m->weaponType, 44u);
        EXPECT_EQ(m->shadowSize, 0.0f);
        EXPECT_FALSE(m->removable);
    }
    hold(SDL_SCANCODE_RIGHT, 90);
    // The key is up by now; this second lets the followers close in. Each link may be 3.5 units
    // long, so the tail may trail the player by up to 7.
    frames(60);
    EXPECT_LT(glm::distance(members[0]->position, player->position), 3.5f);
    EXPECT_LT(glm::distance(members[1]->position, members[0]->position), 3.5f);
    EXPECT_GT(members[1]->position.x, 12.0f) << "the chain came along";
    EXPECT_FALSE(party().joinClass(kWoodsmith)) << "a class already listed joins no second time";
}

TEST_F(PartyTest, RemovingAClassLeavesItStandingSolidAndForgetsTheFlag) {
    progress().setFlag(Party::membershipFlag(kWoodsmith), true);
    party().takeMap(&map);
    Actor* woodsmith = party().liveMembers().at(0);
    EXPECT_TRUE(party().removeClass(kWoodsmith));
    EXPECT_FALSE(party().isPartyMember(kWoodsmith));
    // The removed actor is not destroyed: the same pointer is read on, now without a behaviour and
    // with a solid collider.
    EXPECT_EQ(woodsmith->behaviourCount(), 0u);
    EXPECT_EQ(woodsmith->collider->kind, Collider::kSolid);
    EXPECT_FALSE(party().removeClass(kLocksmith));
    party().clearMembers();
    party().takeMap(&map);
    EXPECT_TRUE(party().liveMembers().empty()) << "not made again on the next map";
}

TEST_F(PartyTest, MembershipOutlivesTheMapAndASaveAndLoad) {
    ASSERT_TRUE(party().addMember(actorAt(map.cellPoint(9, 9, 0.5f, 0.5f), Actor::kTownSide, kWoodsmith)));
    EXPECT_TRUE(party().isPartyMember(kWoodsmith));
    EXPECT_TRUE(party().liveMembers().empty()) << "one who joins where it stands is listed from the next map on";
    saveGame();
    // Wipes the flag from memory, so the member made below can only come from the saved slot.
    progress().reset();
    ASSERT_TRUE(reloadCurrentSlot());
    party().clearMembers();
    party().takeMap(&map);
    ASSERT_EQ(party().liveMembers().size(), 1u);
    Actor* member = party().liveMembers()[0];
    EXPECT_EQ(member->classId, kWoodsmith);
    EXPECT_LT(glm::distance(member->position, player->position), 1.5f) << "made beside the player";
    // An EntityRef reads null once its actor is destroyed, where the plain pointer would be left
    // dangling.
    EntityRef<Actor> gone = member;
    party().clearMembers();
    EXPECT_EQ(gone.get(), nullptr) << "the party destroys its members when the map unloads";
}

TEST_F(PartyTest, TwoFollowersNearOneMonsterTakeItOnlyOnce) {
    progress().setFlag(Party::membershipFlag(kWoodsmith), true);
    progress().setFlag(Party::membershipFlag(kLocksmith), true);
    party().takeMap(&map);
    std::vector<Actor*> members = party().liveMembers();
    TestActor* ogre = actorAt(player->position + vec3(0.0f, 0.0f, 2.0f), Actor::kHostileSide, 53);
    ogre->health = 50;
    frames(90);
    int chasing = 0;
    // Each true comparison adds 1, so 2 would mean that both followers went for the same ogre.
    for (Actor* m : members) chasing += m->getTarget() == ogre;
    EXPECT_EQ(chasing, 1);
    destroy(ogre);
    frames(2);
    for (Actor* m : members) EXPECT_EQ(m->getTarget(), nullptr) << "a monster gone is no target";
}
