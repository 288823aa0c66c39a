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

// Eight friends stand round a walker, each just within its reach, and the group moves across the field in
// small steps, so that they fall on every side of the boundaries between the cells. Then a unit far off makes
// the cells grow.
TEST_F(CrowdTest, EveryFriendWithinReachPushesWhereverTheCellsDivideThem) {
    constexpr float Radius = 5;
    constexpr std::array<glm::vec3, 8> offsets{{{4.9f, 0, 0},
                                                {-4.8f, 0, 0.5f},
                                                {0.3f, 0, 4.7f},
                                                {0, 0, -4.95f},
                                                {3.4f, 0, 3.4f},
                                                {-3.3f, 0, -3.5f},
                                                {3.5f, 0, -3.2f},
                                                {-3.4f, 0, 3.3f}}};
    glm::vec3 expected(0);
    for (const glm::vec3 offset : offsets)
        expected -= glm::normalize(offset) * (1 - glm::length(offset) / Radius);

    Game::Unit& walker = MakeUnit("Dummy", players);
    std::vector<Game::Unit*> friends;
    for (size_t index = 0; index < offsets.size(); ++index)
        friends.push_back(&MakeUnit("Dummy", index % 2 ? towers : chickens, offsets[index]));
    for (const glm::vec3 faraway : {glm::vec3(-30, 0, -30), glm::vec3(-700, 0, 900)}) {
        MakeUnit("Dummy", monsters, faraway);
        for (int step = 0; step < 16; ++step) {
            const glm::vec3 place = glm::vec3(1, 0, 0.7f) * (0.45f * static_cast<float>(step));
            SCOPED_TRACE(testing::Message() << "walker at " << place.x << ", " << place.z);
            walker.Object().SetPosition(place);
            for (size_t index = 0; index < offsets.size(); ++index)
                friends[index]->Object().SetPosition(place + offsets[index]);
            RunFrames();
            EXPECT_LT(glm::distance(Crowd::OfThisFrame().PushOn(walker, Radius), expected), 1e-4f);
        }
    }
}

// Between any two friends a hundred strangers are made far off, so that each friend has a word of the bits
// to itself, and the friends made last stand in the cells looked at first. Their pushes are still summed in
// the order of the units, to the last bit.
TEST_F(CrowdTest, FriendsMadeFarApartInTheListPushInTheirOrder) {
    constexpr float Radius = 5;
    constexpr std::array<glm::vec3, 5> offsets{
        {{0.7f, 0, 4.1f}, {-2.9f, 0, 2.3f}, {3.3f, 0, 0.1f}, {-1.1f, 0, -2.6f}, {0.4f, 0, -4.3f}}};
    const glm::vec3 place(1.3f, 0, -0.8f);
    const Game::Unit& walker = MakeUnit("Dummy", players, place);
    glm::vec3 expected(0);
    for (const glm::vec3 offset : offsets) {
        for (int stranger = 0; stranger < 100; ++stranger)
            MakeUnit("Dummy", chickens, {300.0f + static_cast<float>(stranger), 0, 300});
        const Game::Unit& friendly = MakeUnit("Dummy", towers, place + offset);
        const glm::vec3 apart = friendly.Position() - place;
        const float distance = glm::length(apart);
        expected -= apart / distance * (1 - distance / Radius);
    }
    RunFrames();
    EXPECT_EQ(Crowd::OfThisFrame().PushOn(walker, Radius), expected);
}

} // namespace
