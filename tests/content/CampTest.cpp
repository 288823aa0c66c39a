/*
 * Checks the shipped content in a running camp: that templates load, identifiers are unique,
 * ground can be walked, felled trees miss the buildings and scenery fades when it hides a fighter.
 * The fixture boots the camp anew for each test, which then reads or changes the live scene and
 * runs it for some frames or seconds before it looks at the outcome. The geometry tests work on
 * world positions of model vertices, so these have to be gathered again after anything has moved
 * or been rebuilt.
 */
#include "ContentFiles.h"
#include "app/cameras/OccluderFader.h"
#include "app/scene/HeroProvider.h"
#include "base/Guid.h"
#include "core/sharedlogic/definitions/Definitions.h"
#include "engine/audio/SoundManager.h"
#include "engine/canvas/Box.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelRenderer.h"
#include "screens/markers/MarkerProvider.h"
#include "units/damage/Team.h"
#include "units/effects/SpecialEffect.h"
#include "units/items/StorageManager.h"
#include "units/unit/Attack.h"
#include "units/unit/GameUnit.h"
#include "world/breakables/BreakableObjectEntity.h"
#include "world/breakables/FallingTreeAnimation.h"
#include "world/buildings/BuildingEntity.h"
#include "world/buildings/TowerEntity.h"
#include "world/location/GuidContainer.h"
#include "world/night/HolyTree.h"
#include "world/spawning/UnitsCreationService.h"

#include <fmt/core.h>

using testing::Contains;
using testing::IsEmpty;

namespace {

// Where the points of the models under an object lie now.
std::vector<glm::vec3> ModelPoints(const SceneObject& root) {
    std::vector<glm::vec3> points;
    for (const ModelRenderer* model : root.GetComponentsInChildren<ModelRenderer>()) {
        for (const ModelRenderer::Piece& piece : model->Pieces()) {
            // Vertices are stored in the space of their piece, and this matrix holds only for the
            // moment of the call.
            const glm::mat4 place = piece.Place->WorldMatrix();
            for (const MeshVertex& vertex : piece.Surface->Vertices())
                points.emplace_back(place * glm::vec4(vertex.Position, 1));
        }
    }
    return points;
}

// Seen from above, across x and z.
Box PlanOf(const std::vector<glm::vec3>& points) {
    // The box starts inside out, so the first point sets both corners. With no points it stays
    // that way, Min above Max.
    Box plan{glm::vec2(std::numeric_limits<float>::max()), glm::vec2(std::numeric_limits<float>::lowest())};
    for (const glm::vec3 point : points) {
        plan.Min = glm::min(plan.Min, glm::vec2(point.x, point.z));
        plan.Max = glm::max(plan.Max, glm::vec2(point.x, point.z));
    }
    return plan;
}

TEST_F(ContentTest, EveryTemplateLoads) {
    int count = 0;
    for (const std::string& path : JsonFiles()) {
        const JsonView root = Resources::LoadJson(path)->Root();
        // A root object with none of these keys is other data, such as a definitions page, and is
        // not loaded as a template.
        if (!root.IsObject() || !(root.Find("components") || root.Find("children") || root.Find("template")))
            continue;
        EXPECT_NO_THROW(Resources::LoadTemplate(path)) << path;
        ++count;
    }
    // Without a lower bound the test would also pass if the listing came back empty.
    EXPECT_GT(count, 100);
}

TEST_F(ContentTest, EverySoundThatIsNamedExists) {
    std::set<std::string> groups;
    for (const SoundGroup& group : Scene::Find<SoundManager>()->Groups)
        groups.insert(group.Name);
    ForEachText([&](std::string_view, const std::string& text) {
        EXPECT_TRUE(!text.starts_with("sound_") || groups.contains(text)) << text;
    });
}

TEST_F(ContentTest, EveryEffectRemovesItself) {
    // A modifier's look is taken off with the modifier.
    const std::string design = Resources::LoadText("Singleton/DesignContainer").value();
    std::vector<Ref<SceneObject>> effects;
    for (const std::string& path : JsonFiles("Entities/SpecialEffects")) {
        // The path is searched for with its quotes, so that a longer path that merely begins the
        // same does not count as a mention.
        if (design.find('"' + path + '"') == design.npos)
            effects.emplace_back(&Instantiate(*Resources::LoadTemplate(path)));
    }
    RunSeconds(8);
    // The name is read only when the expectation fails, while the effect is still alive; reading
    // it through a dead reference would throw.
    for (const Ref<SceneObject>& effect : effects)
        EXPECT_FALSE(effect) << effect->Name();
}

TEST_F(ContentTest, AllThatIsSavedHasAGuidThatSurvivesAReload) {
    const auto guids = [] {
        std::vector<std::string> ids;
        for (GuidContainer* container : Scene::FindAll<GuidContainer>(Search::IncludeInactive))
            ids.push_back(container->GuidId());
        return ids;
    };
    const std::vector<std::string> before = guids();
    // A set drops duplicates, so equal sizes mean that no two containers share an identifier.
    EXPECT_EQ(std::set(before.begin(), before.end()).size(), before.size());
    EXPECT_GE(Scene::FindAll<BreakableObjectEntity>().size(), 85u);
    EXPECT_EQ(Scene::FindAll<TowerEntity>().size(), 9u);
    ReloadCamp();
    // Lists are compared, not sets, so the reload must also bring the containers back in the same
    // order.
    EXPECT_EQ(guids(), before);
}

TEST_F(ContentTest, EveryStorageHasItsOwnIdAndATradersIsItsDefinitions) {
    std::map<std::string, int> capacities;
    // The second part of what emplace returns is false when the identifier is already taken.
    for (const StorageManager* manager : Scene::FindAll<StorageManager>(Search::IncludeInactive))
        EXPECT_TRUE(capacities.emplace(manager->StorageId(), manager->StorageCapacity()).second)
            << manager->Describe();
    // Looking up a trader without a storage yields 0 here, so it fails against 30 under its own
    // name.
    for (const std::string& trader : Column({"Traders"}, "TraderId"))
        EXPECT_EQ(capacities[trader], 30) << trader;
}

TEST_F(ContentTest, AllThatTheHeroCanFocusOnHasAMarkerAndCanBeWalkedUpTo) {
    std::vector<glm::vec3> corners;
    for (const IFocusable* thing : Scene::FindAll<IFocusable>()) {
        const SceneObject& object = thing->GetSceneObject();
        EXPECT_TRUE(object.GetComponentInChildren<MarkerProvider>(Search::IncludeInactive)) << object.Path();

        const glm::vec3 place = thing->WorldPosition();
        // The thing itself may stand off the walkable mesh, so the path leads to the nearest point
        // on it. The test stops if there is no path, as the last corner is read next.
        ASSERT_TRUE(
            Navigation::FindPath(Hero().Position(), Navigation::NearestPoint(place, 10).value(), corners));
        EXPECT_LT(glm::distance(corners.back(), place), thing->CircleWidgetRadius() + 2) << object.Path();
    }
}

TEST_F(ContentTest, NoPlaceInTheCampTrapsTheHero) {
    // A fence, a pen or a huddle of props with a narrow way in leaves ground on the mesh that is cut off
    // from the rest: the hero squeezes in and cannot find the way out.
    const glm::vec3 tree = Navigation::NearestPoint(Scene::Find<HolyTree>()->WorldPosition(), 10).value();
    std::vector<glm::vec3> corners;
    std::vector<std::string> cutOff;
    int walkable = 0;
    // Steps of 0.5 are exact in a float, so both ends are sampled: 229 values a side, 52441 spots
    // in all.
    for (float x = -57; x <= 57; x += 0.5f) {
        for (float z = -57; z <= 57; z += 0.5f) {
            // The radius is well below the step of the grid, so a spot off the mesh is skipped and
            // does not borrow ground from its neighbour.
            const std::optional<glm::vec3> place = Navigation::NearestPoint({x, 0, z}, 0.1f);
            if (!place)
                continue;
            ++walkable;
            // A path that is found may still stop short of the goal, so its last corner is
            // measured as well.
            if (!Navigation::FindPath(*place, tree, corners) || glm::distance(corners.back(), tree) > 0.5f)
                cutOff.push_back(fmt::format("({}, {})", x, z));
        }
    }
    EXPECT_GT(walkable, 30000);
    EXPECT_THAT(cutOff, IsEmpty());
}

TEST_F(ContentTest, NoFelledTreeFallsThroughABuilding) {
    // A tree falls whichever way chance has it, so seen from above it may lie anywhere within the farthest
    // reach of its model round the foot of its trunk. A building may be a ruin or stand; a tower of a higher
    // level keeps within its plot.
    std::vector<std::pair<std::string, Box>> buildings;
    for (BuildingEntity* building : Scene::FindAll<BuildingEntity>()) {
        // The points before building are kept and those after it are added, so the plan covers
        // both shapes. Frames have to run in between for the new models to be in place.
        std::vector<glm::vec3> points = ModelPoints(building->Object());
        building->BuildForce();
        RunFrames();
        std::ranges::copy(ModelPoints(building->Object()), std::back_inserter(points));
        buildings.emplace_back(building->Object().Name(), PlanOf(points));
    }
    int trees = 0;
    for (const FallingTreeAnimation* fall : Scene::FindAll<FallingTreeAnimation>()) {
        const glm::vec3 foot = fall->FallRoot->Position();
        // The distance is taken in all three dimensions while the tree stands, because its height
        // becomes its length on the ground: a top 6 above the foot reaches 6 to any side.
        float reach = 0;
        for (const glm::vec3 point : ModelPoints(*fall->FallRoot))
            reach = std::max(reach, glm::distance(point, foot));
        const glm::vec2 centre(foot.x, foot.z);
        for (const auto& [name, plan] : buildings) {
            // Clamping the foot into the box gives the nearest point of the plan. For a foot at
            // (5, 0) and a box from (7, -1) to (9, 1) that is (7, 0), so the distance is 2 and the
            // reach must be less. A foot inside the box gives 0 and fails.
            const float distance = glm::distance(centre, glm::clamp(centre, plan.Min, plan.Max));
            EXPECT_GT(distance, reach) << fall->Object().Name() << " falls on the " << name;
        }
        ++trees;
    }
    EXPECT_GE(trees, 60);
}

TEST_F(ContentTest, TheHerosSideNeverWoundsItsOwn) {
    const auto teams = Resolve<ITeamsProvider>();
    // Alliance is asked from the fighter's side, so PlayerUnit and Towers are checked in both
    // directions, while Villagers are only asked about.
    for (const Team* fighter :
         {teams->PlayerTeam(), teams->GetTeamWithName("PlayerUnit"), teams->GetTeamWithName("Towers")}) {
        EXPECT_TRUE(fighter->IsAllyWith(Scene::Find<HolyTree>()->Team()));
        EXPECT_TRUE(fighter->IsAllyWith(teams->PlayerTeam()));
        for (const char* name : {"PlayerUnit", "Towers", "Villagers"})
            EXPECT_TRUE(fighter->IsAllyWith(teams->GetTeamWithName(name))) << name;
    }
}

TEST_F(ContentTest, EveryUnitCanBeMadeAndIsAimedAtInsideItsBody) {
    for (const UnitDef& def : Resolve<Definitions>()->UnitDefs) {
        Qel::Unit* unit =
            Resolve<UnitsCreationService>()->CreateUnit(def.Id, nullptr, 1, nullptr, {0, 0, -12}, NoRotation);
        ASSERT_TRUE(unit) << def.Id;
        RunFrames();
        // So small a sphere touches the collider only if the aiming point lies within the body or
        // right at its surface.
        EXPECT_THAT(Physics::OverlapSphere(unit->TargetPoint(), 0.01f), Contains(unit->Collider())) << def.Id;
        // Removed at once, since the next unit is made on the same spot.
        DestroyImmediately(unit->Object());
    }
    EXPECT_FALSE(Hero().doesDecay);
    EXPECT_TRUE(Hero().Attacks().at(0)->IsMelee());
}

TEST_F(ContentTest, TheHeroAndTheFoesNearHimAreSeenAllRoundTheTree) {
    // What is small or moves with the fight may pass in front; scenery may not, unless it has faded.
    LayerMask fighting;
    for (const char* layer : {"Units", "Pickables", "Projectiles", "Corpses", "Ground"})
        fighting = fighting | LayerMask::Only(*FindLayer(layer));
    // The parents are searched too, because a model may hang below the object that carries the
    // telling layer.
    const auto isFighting = [&](const SceneObject& object) {
        for (const SceneObject* place = &object; place; place = place->Parent()) {
            if (fighting.Contains(place->Layer()))
                return true;
        }
        return false;
    };
    const Camera& eye = *Camera::Main();
    const float opacity = eye.Object().GetComponent<OccluderFader>()->Opacity;
    // Behind him, beside him, and before him; small and large.
    const std::pair<const char*, glm::vec3> foes[] = {
        {"Grunt", {0, 0, 3}}, {"Runner", {3, 0, 0}}, {"Brute", {-3, 0, -1}}};
    // The hero comes first, so the foe at index i is the body at i + 1.
    std::vector<SceneObject*> bodies{&Hero().Object()};
    for (const auto& [id, offset] : foes)
        bodies.push_back(&Resolve<UnitsCreationService>()
                              ->CreateUnit(id, nullptr, 1, nullptr, offset, NoRotation)
                              ->Object());

    int fadedSpots = 0;
    for (const float radius : {2.4f, 3.5f, 5.0f}) {
        for (int step = 0; step < 16; ++step) {
            // Sixteen steps of 22.5 degrees close the circle. Step 0 lies at +z and step 4 at +x;
            // with three radii that makes 48 spots.
            const float angle = glm::radians(22.5f * static_cast<float>(step));
            const glm::vec3 spot(std::sin(angle) * radius, 0, std::cos(angle) * radius);
            Hero().Object().SetPosition(spot);
            for (size_t i = 0; i < std::size(foes); ++i)
                bodies[i + 1]->SetPosition(spot + foes[i].second);
            // Gives the fader time to finish before the opacities are compared.
            RunSeconds(0.5);

            bool faded = false;
            for (Renderer* renderer : Renderer::All()) {
                auto* model = dynamic_cast<ModelRenderer*>(renderer);
                const SceneObject& object = renderer->Object();
                if (!model || !eye.CullingMask.Contains(object.Layer()) || isFighting(object))
                    continue;
                for (const ModelRenderer::Piece& piece : model->Pieces()) {
                    // The line of sight is carried into the space of the piece, which spares
                    // moving all its vertices into the world.
                    const glm::mat4 inverse = glm::inverse(piece.Place->WorldMatrix());
                    // Counts any fading, including that of a piece which hides none of the sampled
                    // points.
                    faded |= model->Fade(piece.Slot) < 1;
                    for (const SceneObject* body : bodies) {
                        for (const float height : {0.6f, 1.3f}) {
                            const glm::vec3 point = body->Position() + glm::vec3(0, height, 0);
                            const bool hides =
                                piece.Surface->Crosses(inverse * glm::vec4(eye.Object().Position(), 1),
                                                       inverse * glm::vec4(point, 1));
                            // Fading is demanded only of a piece that hides a point; one that has
                            // faded without need does not fail here.
                            EXPECT_TRUE(!hides || model->Fade(piece.Slot) <= opacity)
                                << renderer->Object().Path() << " hides " << body->Name() << " at " << spot.x
                                << ", " << spot.z;
                        }
                    }
                }
            }
            // Adds at most one for a spot, however many pieces have faded there.
            fadedSpots += faded;
        }
    }
    EXPECT_GT(fadedSpots, 8) << "the tree stands in the way often enough to need it";
}

TEST_F(ContentTest, TheBloomBetweenTheEyeAndTheHeroGivesWayAndTheTreeReturnsWhenHeStepsOut) {
    // Worked out by hand, from the camera's offset of 15.5 m up and 12.5 m back and the shapes of the tree at
    // the origin: at 2.2 m left and 3.7 m behind the tree, the line from the eye to his middle passes through
    // the centre of the largest bloom of the left bough, 5.6 m up. The rest of the tree is below that line or
    // to one side of it.
    const SceneObject& tree = Scene::Find<HolyTree>()->Object();
    // Whole maps are compared below, so a part that is added, removed or renamed also fails the
    // test. Pieces that share a name would overwrite each other here.
    const auto fades = [&] {
        std::map<std::string, float> byPart;
        const ModelRenderer& model = *tree.GetComponent<ModelRenderer>();
        model.ForEachPiece([&](const auto&, const SceneObject& place, size_t slot) {
            byPart[place.Name()] = model.Fade(slot);
        });
        return byPart;
    };
    const float opacity = Camera::Main()->Object().GetComponent<OccluderFader>()->Opacity;
    Hero().Object().SetPosition({-2.2f, 0, 3.7f});
    RunSeconds(0.5);
    // The comparison is exact, so the fade must have arrived at its final value by now, not just
    // be near it.
    EXPECT_EQ(fades(),
              (std::map<std::string, float>{
                  {"HolyTree", 1}, {"Stones", 1}, {"Trunk", 1}, {"BoughL", opacity}, {"BoughR", 1}}));

    // Before the tree, every line to him or to anyone within reach of him runs low and in front of it.
    Hero().Object().SetPosition({0, 0, -6});
    RunSeconds(0.5);
    EXPECT_EQ(fades(), (std::map<std::string, float>{
                           {"HolyTree", 1}, {"Stones", 1}, {"Trunk", 1}, {"BoughL", 1}, {"BoughR", 1}}));
}

} // namespace
