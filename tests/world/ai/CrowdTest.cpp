#include "world/ai/Crowd.h"

#include "support/game/ArenaTest.h"

namespace {

using CrowdTest = ArenaTest;

TEST_F(CrowdTest, LivingFriendsAndStrangersPushTheHarderTheNearerTheyStand) {
    const Game::Unit& walker = MakeUnit("Dummy", players);
    Game::Unit& ally = MakeUnit("Dummy", towers, {2, 0, 0});
    MakeUnit("Dummy", chickens, {0, 0, -4});
    MakeUnit("Dummy", monsters, {-2, 0, 0});
    MakeUnit("Dummy", players, {0, 0, 6});
    const auto push = [&] {
        RunFrames();
        return Crowd::OfThisFrame().PushOn(walker, 5);
    };

    EXPECT_LT(glm::distance(push(), {-0.6f, 0, 0.2f}), 1e-3f);
    ally.Die();
    EXPECT_LT(glm::distance(push(), {0, 0, 0.2f}), 1e-3f);
}

} // namespace
