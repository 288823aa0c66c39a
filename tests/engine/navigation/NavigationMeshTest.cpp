/*
 * Builds navigation meshes from plain shapes, without a scene, and checks the paths and nearest
 * points found on them. FieldWith makes the mesh, FindPath fills a list of corners, and the
 * helpers measure that list's length and its distance from an obstacle. The expected points keep
 * about 0.5 m from walls and from the field's edge, because the mesh leaves that margin.
 */
#include "engine/navigation/NavigationMesh.h"

#include "engine/navigation/NavigationMeshBuilder.h"

#include <glm/glm.hpp>
#include <gmock/gmock.h>

namespace {

using Path = std::vector<glm::vec3>;

// A square of 40 m around the origin, with its surface at height 0.
NavigationMesh FieldWith(std::vector<PhysicsShape> obstacles) {
    // The box gets its centre and full size: 1 m thick around -0.5 puts the top at 0, and 40 m
    // reach from -20 to 20.
    return NavigationMesh(
        {.Grounds = {PhysicsShape::Box({0, -0.5f, 0}, {40, 1, 40})}, .Obstacles = std::move(obstacles)});
}

// Walks along each stretch in about 500 small steps, 3 cm apart on a stretch of 16 m. Heights are
// replaced by that of the obstacle's centre, so the distance is taken sideways even for a low
// fence. A path with fewer than two corners gives INFINITY.
float Clearance(const Path& path, const PhysicsShape& obstacle) {
    float least = INFINITY;
    for (size_t corner = 1; corner < path.size(); ++corner) {
        for (float share = 0; share <= 1; share += 0.002f) {
            const glm::vec3 point = glm::mix(path[corner - 1], path[corner], share);
            least = std::min(least, obstacle.DistanceTo({point.x, obstacle.Centre.y, point.z}));
        }
    }
    return least;
}

float LengthOf(const Path& path) {
    float length = 0;
    for (size_t corner = 1; corner < path.size(); ++corner)
        length += glm::distance(path[corner - 1], path[corner]);
    return length;
}

MATCHER_P2(IsWithin, tolerance, point, "") {
    return glm::distance(arg, point) <= tolerance;
}

TEST(NavigationMesh, APathAcrossOpenGroundIsItsStartAndItsTarget) {
    // The roof's underside is at 3.5 m, which leaves room to walk below it.
    const NavigationMesh mesh = FieldWith({PhysicsShape::Box({0, 4, 0}, {30, 1, 30})});
    Path path;

    ASSERT_TRUE(mesh.FindPath({-10, 0, -7}, {12, 0, 9}, path)) << "a roof is not in the way";
    EXPECT_THAT(path, testing::ElementsAre(IsWithin(0.1f, glm::vec3(-10, 0, -7)),
                                           IsWithin(0.1f, glm::vec3(12, 0, 9))));

    ASSERT_TRUE(mesh.FindPath({1, 0, 1}, {1, 0, 1}, path));
    EXPECT_EQ(path.size(), 2u) << "a walker steers for the second corner";
}

TEST(NavigationMesh, APathRoundsWhateverIsInTheWayWithRoomToSpare) {
    PhysicsShape slanted = PhysicsShape::Box({0, 1, 0}, {10, 2, 1});
    slanted.Rotation = glm::angleAxis(0.5f, glm::vec3(0, 1, 0));
    const std::pair<const char*, PhysicsShape> cases[] = {
        {"wall", PhysicsShape::Box({0, 1, 0}, {10, 2, 1})},
        {"slanted wall", slanted},
        {"thin, low fence", PhysicsShape::Box({0, 0.2f, 0.02f}, {10, 0.4f, 0.02f})},
        {"tree", PhysicsShape::Capsule({0, 2, 0}, 0.4f, 4)},
        {"half-buried rock", PhysicsShape::Sphere({0, 0, 0}, 2)},
    };
    for (const auto& [name, obstacle] : cases) {
        SCOPED_TRACE(name);
        Path path;
        ASSERT_TRUE(FieldWith({obstacle}).FindPath({0, 0, -8}, {0, 0, 8}, path));
        EXPECT_THAT(path.back(), IsWithin(0.1f, glm::vec3(0, 0, 8)));
        EXPECT_GT(Clearance(path, obstacle), 0.2f);
        // The straight line is 16 m. Rounding the wall's end near x = 5.5 takes about 20 m, so 21
        // leaves little room for needless detours.
        EXPECT_LT(LengthOf(path), 21);
    }
}

TEST(NavigationMesh, ATargetOutOfReachGivesThePathToTheNearestPointInReach) {
    // At 50 m the wall is wider than the field and cuts it in two.
    const NavigationMesh mesh = FieldWith({PhysicsShape::Box({0, 1, 0}, {50, 2, 1})});
    Path path;

    ASSERT_TRUE(mesh.FindPath({-15, 0, -15}, {7, 0, 12}, path));
    // The search still succeeds, but the path ends at the wall: its face is at z = -0.5, and the
    // margin makes that -1.
    EXPECT_THAT(path.back(), IsWithin(0.3f, glm::vec3(7, 0, -1)));

    ASSERT_TRUE(mesh.FindPath({-15, 0, -15}, {500, 0, -10}, path));
    EXPECT_THAT(path.back(), IsWithin(0.4f, glm::vec3(19.5f, 0, -10)));
}

TEST(NavigationMesh, ThereIsNoGroundInsideOrOnTopOfABuilding) {
    const NavigationMesh mesh = FieldWith({PhysicsShape::Box({0, 3, 0}, {10, 6, 10})});

    // The walls stand at 5 and the mesh begins near 5.5. From x = 1 that is 4.5 m away, too far
    // for a reach of 4 but not for one of 10. The roof at 6 m offers nothing either.
    EXPECT_FALSE(mesh.NearestPoint({1, 0, 0}, 4));
    EXPECT_FALSE(mesh.NearestPoint({1, 6, 0}, 4));
    EXPECT_THAT(mesh.NearestPoint({1, 0, 0}, 10), testing::Optional(IsWithin(0.3f, glm::vec3(5.5f, 0, 0))));

    // Starts with three corners to show that a failed search empties the list.
    Path path(3);
    EXPECT_FALSE(mesh.FindPath({1, 0, 0}, {15, 0, 0}, path));
    EXPECT_TRUE(path.empty());
    // x = 5.25 lies within the margin, a quarter of a metre off the mesh, and is still accepted as
    // a start.
    EXPECT_TRUE(mesh.FindPath({5.25f, 0, 0}, {15, 0, 0}, path)) << "leaning on the wall is not off the mesh";
}

TEST(NavigationMesh, WithNowhereToWalkEveryQuestionFails) {
    Path path;
    // No ground at all, and below it ground that is wholly covered by an obstacle.
    EXPECT_FALSE(NavigationMesh({}).FindPath({0, 0, 0}, {1, 0, 0}, path));
    EXPECT_FALSE(FieldWith({PhysicsShape::Box({0, 1, 0}, {50, 2, 50})}).NearestPoint({0, 0, 0}, 100));
}

} // namespace
