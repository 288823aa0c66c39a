/*
 * Builds models from short JSON texts and checks the meshes, scene objects and draw lists that
 * come of them, then tests lines against meshes and the plans for ground and scattered copies.
 * Parse makes a model directly, while Provide puts its text under a path that objects and other
 * models can name. Submitted gathers what a renderer would draw, without drawing it. Where no
 * simple expected value exists, a slow and plain calculation is made beside the engine's own and
 * the two must agree.
 */
#include "engine/render/ModelRenderer.h"
#include "engine/render/draw/DrawList.h"
#include "engine/render/terrain/GroundPlan.h"
#include "engine/render/terrain/ScatterPlan.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Random.h"
#include "support/engine/EngineTest.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Only the left arm is written out; "mirror" adds ArmR with its HandR. The hands have no shapes,
// so three parts are drawn: the body and two arms.
constexpr const char* Beast = R"({"colors": {"coat": "#ff0000"}, "parts": [
    {"name": "Body", "at": [0, 1, 0], "shapes": [{"box": 1, "color": "coat*0.5", "shade": 0}], "parts": [
        {"name": "ArmL", "at": [-1, 0, 0], "turn": [10, 20, 30], "mirror": true, "shapes": [{"cone": 1}],
         "parts": [{"name": "HandL", "at": [-0.5, 0, 1]}]}]}]})";

// Negative for a mesh that is inside out, and wrong for one with a hole.
float Volume(const Mesh& mesh) {
    // Adds up the signed tetrahedra between the origin and each triangle. For a closed mesh facing
    // outwards, what lies outside it cancels and the volume remains.
    float volume = 0;
    // The shift by 3 moves the mesh off the origin. Without it, a missing face whose plane passes
    // through the origin would add nothing either way, and the hole would go unseen.
    const auto corner = [&](size_t i) { return mesh.Vertices()[mesh.Indices()[i]].Position + 3.0f; };
    for (size_t i = 0; i < mesh.Indices().size(); i += 3)
        volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
    return volume;
}

Model Parse(const std::string& json) {
    return FromJson<Model>(JsonDocument(json, "Sample").Root());
}

DrawList Submitted(SceneObject& object) {
    // The view reaches only a few units from the origin, so an object placed far off leaves the
    // list empty.
    DrawList list(View::Orthographic(glm::mat4(1), {10, 10}, -10, 10), {});
    object.GetComponent<Renderer>()->Submit(list);
    return list;
}

using ModelTest = EngineTest;

TEST_F(ModelTest, EveryShapeIsClosedAndFacesOutwards) {
    // With four sides a round shape is a square standing on its corners: a cylinder 2 across has a
    // base of 2, not pi, and at height 3 holds 6; the cone holds a third of that. The bevelled box
    // is a middle cube of 1, six slabs of 0.5, twelve wedges of 0.125 and eight corners of 1/48,
    // together 17/3. The last case makes 2 repeats * 3 round the ring * 2 mirrored = 12 unit
    // boxes.
    const std::pair<std::string, float> cases[]{
        {R"({"box": [1, 2, 3]})", 6},
        {R"({"box": 2, "bevel": 0.5})", 17.0f / 3},
        {R"({"box": 1, "taper": 0})", 1.0f / 3},
        {R"({"wedge": [1, 2, 3]})", 3},
        {R"({"cylinder": [2, 3], "sides": 4})", 6},
        {R"({"cone": [2, 3], "sides": 4})", 2},
        {R"({"ball": 2, "sides": 64})", 4.17f},
        {R"({"lathe": [[1, 3], [1, 0]], "sides": 4})", 6},
        {R"({"lathe": [[1, 0], [2, 0], [2, 1], [1, 1], [1, 0]], "sides": 4})", 6},
        {R"({"prism": [[0, 0], [0, 2], [1, 1], [2, 2], [2, 0]], "thickness": 1})", 3},
        {R"({"box": 1, "on": [0, 1, 0], "to": [0, -3, 0]})", 4},
        {R"({"group": [{"box": 1, "repeat": 2}], "ring": 3, "mirror": true})", 12},
    };
    for (const auto& [shape, volume] : cases)
        EXPECT_NEAR(Volume(*Parse(R"({"shapes": [)" + shape + "]}").Whole()), volume, 0.02f) << shape;
}

TEST_F(ModelTest, PartsBecomeObjectsThatAreDrawnWhereTheyAreEvenInAClone) {
    Provide("Meshes/Beast", Beast);
    SceneObject& original = Spawn(R"({"model": "Meshes/Beast"})");
    const glm::vec3 left = original.FindChild("Body/ArmL/HandL")->Position();
    // The mirrored hand lies at the same height and depth with x reversed, to within rounding,
    // although its arm is turned about all three axes.
    EXPECT_LT(glm::distance(original.FindChild("Body/ArmR/HandR")->Position(), left * glm::vec3(-1, 1, 1)),
              1e-5f);

    SceneObject& clone = Instantiate(original);
    clone.FindChild("Body")->SetLocalPosition({0, 5, 0});
    // Of the three drawn parts this leaves the clone two. The original must still submit three, as
    // the clone has part objects of its own.
    clone.FindChild("Body/ArmR")->SetActive(false);
    const DrawList list = Submitted(clone);
    ASSERT_EQ(list.Solids().size(), 2u);
    // The w of the second row is the shift along y. It is 5, where the clone's body was moved, and
    // not the 1 written in the model.
    EXPECT_EQ(list.Solids()[0].Instances[0].Rows[1].w, 5);
    EXPECT_EQ(Submitted(original).Solids().size(), 3u);

    clone.SetPosition({50, 0, 0});
    EXPECT_TRUE(Submitted(clone).IsEmpty());
}

TEST_F(ModelTest, ANewModelIsShownInFullThoughTheOldOneHadGivenWay) {
    Provide("Meshes/Beast", Beast);
    SceneObject& object = Spawn(R"({"model": "Meshes/Beast"})");
    auto& renderer = *object.GetComponent<ModelRenderer>();
    // Both fades belong to parts of the old model. Were the first carried over, the new model's
    // only part would be listed as translucent instead of solid.
    renderer.SetFade(0, 0.3f);
    renderer.SetFade(1, 0.3f);
    renderer.SetModel(std::make_shared<const Model>(Parse(R"({"shapes": [{"box": 1}]})")));
    EXPECT_EQ(renderer.Fade(0), 1);
    const DrawList list = Submitted(object);
    EXPECT_EQ(list.Solids().size(), 1u);
    EXPECT_THAT(list.Translucents(), testing::IsEmpty());
}

TEST_F(ModelTest, AVariantRecoloursAndAddsToItsBase) {
    Provide("Meshes/Beast", Beast);
    // The variant gives the coat another colour and names HandL again, which adds a shape to the
    // part inherited under that name.
    const Model variant = Parse(R"({"base": "Meshes/Beast", "colors": {"coat": "#00ff00"},
                                    "parts": [{"name": "HandL", "shapes": [{"box": 1}]}]})");
    // The body's own "coat*0.5" now works on the variant's green: half of 255, rounded, is 128.
    EXPECT_EQ(variant.Parts()[0].Surface->Vertices()[0].Color, glm::u8vec4(0, 128, 0, 255));
    // A box has 12 triangles, and the mirrored right hand receives it too, which makes 24.
    EXPECT_EQ(variant.Whole()->TriangleCount(), Model::Load("Meshes/Beast")->Whole()->TriangleCount() + 24);
}

TEST_F(ModelTest, AMalformedModelIsRefusedWithItsReason) {
    Provide("Meshes/Loop", R"({"base": "Meshes/Loop"})");
    // Each text breaks one rule, and the message must name it. A model based on itself has to be
    // caught or loading would never end, and a mirrored "Leg" has no side in its name to change,
    // so its copy would be called the same.
    const std::pair<std::string, std::string> cases[]{
        {R"({"shapes": [{"box": 1, "ball": 1}]})", "exactly one"},
        {R"({"shapes": [{"box": 0}]})", "above 0"},
        {R"({"shapes": [{"cone": 1, "sides": 0}]})", "sides"},
        {R"({"shapes": [{"box": 1, "color": "octarine"}]})", "unknown colour octarine"},
        {R"({"shapes": [{"model": "Meshes/None"}]})", "no model Meshes/None"},
        {R"({"base": "Meshes/Loop"})", "contains itself"},
        {R"({"parts": [{"name": "Leg", "mirror": true}]})", "name of its own"},
    };
    for (const auto& sample : cases)
        EXPECT_THAT([&] { Parse(sample.first); }, ThrowsMessage<JsonError>(HasSubstr(sample.second)));
}

TEST_F(ModelTest, EveryShippedModelBuilds) {
    // Goes by whatever is listed under Meshes, so a newly added model is covered without touching
    // this test.
    for (const std::string& path : Resources::List("Meshes"))
        EXPECT_FALSE(Model::Load(path)->Whole()->IsEmpty()) << path;
}

// Worked out afresh in double precision, triangle by triangle: where the line meets each one's plane, and
// whether that point lies on the inner side of all three of its edges.
bool CrossesAnyTriangle(const Mesh& mesh, glm::dvec3 from, glm::dvec3 to) {
    const auto corner = [&](size_t i) { return glm::dvec3(mesh.Vertices()[mesh.Indices()[i]].Position); };
    for (size_t i = 0; i < mesh.Indices().size(); i += 3) {
        const glm::dvec3 a = corner(i), b = corner(i + 1), c = corner(i + 2);
        const glm::dvec3 normal = glm::cross(b - a, c - a);
        // The heights of both ends over the triangle's plane, scaled by the length of the normal;
        // only their signs and their ratio matter.
        const double start = glm::dot(normal, from - a);
        const double end = glm::dot(normal, to - a);
        // Both ends on one side, or one exactly in the plane, is no crossing. A triangle without
        // area has a zero normal and is passed over here as well.
        if (start * end >= 0)
            continue;
        // The signs differ, so the divisor cannot be zero. Heights of 3 and -1 put the point 3/4
        // of the way along.
        const glm::dvec3 point = from + (to - from) * (start / (start - end));
        const auto inside = [&](glm::dvec3 p, glm::dvec3 q) {
            return glm::dot(glm::cross(q - p, point - p), normal) >= 0;
        };
        if (inside(a, b) && inside(b, c) && inside(c, a))
            return true;
    }
    return false;
}

// A mesh, and points spread round the centre of its box at random, each axis by up to `reach` times the box's
// size.
struct AroundMesh {
    // Keeps a reference to the mesh, so the mesh must outlive this object.
    explicit AroundMesh(const Mesh& mesh)
        : Surface(mesh), Centre((mesh.Least() + mesh.Most()) / 2.0f), Size(mesh.Most() - mesh.Least()) {}

    static float Share(float reach) { return Random::Range(-reach, reach); }
    // Each axis draws its own share. A reach of 0.5 just fills the box, and anything larger also
    // yields points outside it.
    glm::vec3 Spread(float reach) const { return Size * glm::vec3(Share(reach), Share(reach), Share(reach)); }
    glm::vec3 Within(float reach) const { return Centre + Spread(reach); }

    const Mesh& Surface;
    glm::vec3 Centre;
    glm::vec3 Size;
};

// Makes `trials` random trials on each part of the Holy Tree: its boughs are the largest shipped meshes, and
// its stones lie apart, with gaps between them. A trial says whether its lines crossed the part; more than
// `fewest` and fewer than `most` of them must, or the trials would tell nothing.
template <typename Trial>
void TryEachPartOfTheTree(int trials, int fewest, int most, Trial trial) {
    const std::shared_ptr<const Model> tree = Model::Load("Meshes/Units/HolyTree");
    for (const Model::Part& part : tree->Parts()) {
        // The part's surface is used unchecked, so each part of this model must have a mesh.
        const AroundMesh around(*part.Surface);
        int crossings = 0;
        for (int index = 0; index < trials; ++index)
            crossings += trial(around, part.Name + ", trial " + std::to_string(index));
        // Both bounds are exclusive: with 100 and 900, between 101 and 899 of the trials must
        // cross.
        EXPECT_THAT(crossings, testing::AllOf(testing::Gt(fewest), testing::Lt(most))) << part.Name;
    }
}

TEST_F(ModelTest, ALineCrossesAMeshJustWhereItPassesThroughATriangle) {
    TryEachPartOfTheTree(1000, 100, 900, [](const AroundMesh& around, const std::string& where) {
        // At 0.8 the points reach past the box by 0.3 of its size on each side, so some lines miss
        // it, some pass through and some end within.
        const glm::vec3 from = around.Within(0.8f);
        const glm::vec3 to = around.Within(0.8f);
        const bool crosses = CrossesAnyTriangle(around.Surface, from, to);
        // The trial's name goes into the message, as the points are random and the failing part
        // could not be told otherwise.
        EXPECT_EQ(around.Surface.Crosses(from, to), crosses) << where;
        return crosses;
    });
}

TEST_F(ModelTest, LinesFromOnePointCrossAMeshJustWhereOneOfThemPassesThroughATriangle) {
    // As the camera asks: from afar, to a few points close together, which may all miss the mesh's box, all
    // end inside it, or only some reach it.
    TryEachPartOfTheTree(300, 10, 290, [](const AroundMesh& around, const std::string& where) {
        // Always three box heights above the centre and up to three box sizes to either side,
        // hence well outside the box.
        const glm::vec3 from =
            around.Centre + around.Size * glm::vec3(AroundMesh::Share(3), 3, AroundMesh::Share(3));
        const glm::vec3 middle = around.Within(0.9f);
        // There is at least one end here; the empty list is asked about separately below.
        std::vector<glm::vec3> ends(static_cast<size_t>(Random::Range(1, 10)));
        bool crosses = false;
        for (glm::vec3& end : ends) {
            end = middle + around.Spread(0.2f);
            // A single end whose line crosses is enough for the whole group.
            crosses |= CrossesAnyTriangle(around.Surface, from, end);
        }
        EXPECT_EQ(around.Surface.CrossesAny(from, ends), crosses) << where;
        EXPECT_FALSE(around.Surface.CrossesAny(from, {})) << where;
        return crosses;
    });
}

TEST_F(ModelTest, ALineFromAboveCrossesAFlatMeshJustWhereItEndsUnderItsTop) {
    // As the camera looks down on a low, wide stone: each line ends a hair under its top or over it, from its
    // middle out to within two millimetres of its rims and corners, where a bound that is too tight would
    // first lose a line that crosses.
    const Model stone = Parse(R"({"shapes": [{"box": [6, 0.1, 5]}]})");
    const Mesh& mesh = *stone.Whole();
    const glm::vec3 least = mesh.Least() + 2e-3f;
    const glm::vec3 most = mesh.Most() - 2e-3f;
    // Well above the stone and off its middle, so the lines come down at a slant that differs from
    // end to end.
    const glm::vec3 eye = (mesh.Least() + mesh.Most()) / 2.0f + glm::vec3(2, 12, -9);
    for (int x = 0; x <= 10; ++x) {
        for (int z = 0; z <= 10; ++z) {
            // One millimetre under the top and one over it. The line enters through the top only
            // in the first case, so the sign of the rise is the expected answer.
            for (const float rise : {-1e-3f, 1e-3f}) {
                const glm::vec3 end(glm::mix(least.x, most.x, x / 10.0f), mesh.Most().y + rise,
                                    glm::mix(least.z, most.z, z / 10.0f));
                EXPECT_EQ(mesh.Crosses(eye, end), rise < 0) << x << ", " << z << ", " << rise;
            }
        }
    }
}

TEST(GroundTest, PathsAreCutIntoTheGroundWithNoGapOrOverlap) {
    const GroundPlan plan(
        {.Size = {50, 30},
         .Marks = {{.Points = {{-20, 0}, {0, 5}, {20, -5}}}, {.Points = {{0, 5}}, .Width = 9}}});
    double area = 0;
    // Taking only the y of the cross product measures each triangle as seen from above, so sloping
    // sides count by their footprint. The absolute value keeps triangles from cancelling: an
    // overlap adds to the sum and a gap takes from it.
    for (const auto& tile : plan.BuildTiles()) {
        const auto corner = [&](size_t i) { return tile->Vertices()[tile->Indices()[i]].Position; };
        for (size_t i = 0; i < tile->Indices().size(); i += 3)
            area += std::abs(glm::cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i)).y) / 2;
    }
    // The ground is 50 by 30, so its tiles should cover 1500 between them.
    EXPECT_NEAR(area, 1500, 20);
    // The distance is negative inside a mark, as here at the end of the path.
    EXPECT_LT(plan.DistanceToMarks({20, -5}), 0);
    EXPECT_GT(plan.DistanceToMarks({0, -10}), 5);
}

TEST(GroundTest, ScatterFillsItsAreaAndKeepsClearOfTheRest) {
    const ScatterRule rule{.Models = {{}}, .Spacing = 1, .Size = {40, 40}, .Hole = {20, 20}, .Round = true};
    // The function passed in tells how much room a place has. Returning x refuses the places where
    // x is less than the rule's clearance, which is about half of the area.
    const auto copies = PlanScatter(rule, 1, [](glm::vec2 place) { return place.x; });
    // The ring between radii 10 and 20 covers 942; half of it is 471, and a spacing of 1 gives
    // about one copy to each unit of area.
    EXPECT_NEAR(copies.size(), 470, 30);
    for (const ScatteredCopy& copy : copies) {
        EXPECT_GE(copy.Transform[3].x, rule.Clearance);
        // A distance of 15, give or take 5, is the same ring from 10 to 20, with a little over for
        // rounding.
        EXPECT_NEAR(glm::length(glm::vec3(copy.Transform[3])), 15, 5.001f);
    }
}

} // namespace
