/*
 * Replaces the Initialization scene with a small one written out in the test, and checks that it
 * brings a hero and the basic services without those of the camp. The hero is then made to walk by
 * a key press.
 */
#include "app/cameras/SimpleFollowCamera.h"
#include "engine/input/Input.h"
#include "screens/controls/UserControllsOverlay.h"
#include "startup/Initializers.h"
#include "startup/SceneControllers.h"
#include "support/game/GameTest.h"
#include "ui/gui/Gui.h"
#include "units/unit/GameUnit.h"

// Asked for only by its type, to see that it is absent, so a declaration is enough.
class TowerDefenseService;

namespace {

using Playground = GameTest;

TEST_F(Playground, StartsTheBaseServicesAndAHeroWhoCanWalk) {
    // A value that begins with "#" refers to another node of the scene by its name or path.
    Provide("Scenes/Initialization", R"({"children": [
        {"components": {"PlaygroundInitializer": {}}},
        {"name": "Controller", "components": {"UserUnitController": {}, "PlaygroundSceneController": {
            "cameraFollower": "#Eye", "userUnitController": "#Controller", "heroSpawnPoint": "#Spawn",
            "heroId": "Hero", "playerTeam": "#Teams/Player"}}},
        {"components": {"InventoryManager": {"StorageId": "Inventory", "StorageCapacity": 20}, "ExpirienceManager": {},
            "EquipmentManager": {"StorageId": "Equipment",
                "SlotsIds": ["Weapon", "Body", "ToolLumber", "ToolMine", "Finger", "Neck", "Supplement", "Unit"]}}},
        {"name": "Spawn", "position": [3, 0, 4]},
        {"name": "Teams", "template": "Camp/Teams"},
        {"name": "Eye", "tag": "MainCamera", "components": {"Camera": {}, "SimpleFollowCamera": {}}}]})");
    int announcements = 0;
    // Subscribed before the launch, so that the zero expected below cannot come from listening too
    // late.
    GameplayEvents::onHeroSpawned.Subscribe(&log, [&] { ++announcements; });
    Launch(SceneType::Initialization);
    RunFrames(3);

    EXPECT_TRUE(Scene::Find<InitializerBase>()->Complete());
    EXPECT_FALSE(Resolve<TowerDefenseService>());
    EXPECT_FALSE(Resolve<ITeamsProvider>());
    EXPECT_EQ(Hero().Object().Name(), "Hero[Hero]");
    EXPECT_EQ(announcements, 0);
    EXPECT_EQ(Hero().Object().Position(), glm::vec3(3, 0, 4));
    EXPECT_TRUE(Resolve<Gui>()->IsScreenActive<UserControllsOverlay>());

    // No release follows, so the key stays down for the whole second.
    Input::Post(ButtonEvent{Key::W, true});
    RunSeconds(1);
    // Looking at the camera checks two things at once, that the hero walks and that the camera
    // follows.
    EXPECT_GT(Scene::Find<SimpleFollowCamera>()->Object().Position().z, 5);
}

} // namespace
