/*
 * Drives the debug overlays and tool screens through real key presses and clicks in an offscreen
 * window. The usual path is to open the menu with a key, choose a tool, operate its sliders or
 * buttons and compare the effect on the camera or the tower defence service. Helpers look up nodes
 * on whichever screen is on top, so a step works only while the expected screen is open. A second
 * fixture repeats part of this in a scene without the camp.
 */
#include "app/cameras/SimpleFollowCamera.h"
#include "app/scene/TimeController.h"
#include "core/sharedlogic/definitions/Definitions.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/canvas/pointer/Pointer.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Time.h"
#include "screens/controls/UserControllsOverlay.h"
#include "screens/debug/CameraToolsDebugScreen.h"
#include "screens/debug/DebugOverlays.h"
#include "screens/debug/TowerDefenseToolsDebugScreen.h"
#include "support/engine/Screenshots.h"
#include "support/game/GameTest.h"
#include "ui/gui/Gui.h"
#include "world/night/TowerDefenseService.h"

namespace {

using testing::ElementsAre;

class DebugScreensTest : public GameTest {
protected:
    void Configure(EngineOptions& options) override {
        options.Platform.IsDebugBuild = true;
        options.Window = WindowOptions{.Size = {1280, 720}, .Offscreen = true};
    }

    void SetUp() override {
        GameTest::SetUp();
        RenderSystem::Instance().SetDrawsEveryFrame(false);
        BootCamp();
    }

    // The result of the search is dereferenced at once, so the path has to exist on the top
    // screen. Nodes of a screen underneath are not found.
    static SceneObject& Node(std::string_view path) {
        return *Resolve<Gui>()->TopScreen()->Object().FindDescendant(path);
    }

    static Slider& SliderOf(std::string_view row) { return *Node(row).GetComponentInChildren<Slider>(); }

    // The half second lets the reaction to the click finish before the next lookup.
    void Click(std::string_view button) {
        mouse.Click(Node(button));
        RunSeconds(0.5);
    }

    void Open(std::string_view tool) {
        Tap(Key::Digit0);
        RunSeconds(0.5);
        Click(tool);
    }

    template <typename Overlay>
    static std::vector<std::string> TextsOf() {
        // The texts are returned in the order of the labels in the hierarchy, which the callers
        // compare from top to bottom.
        std::vector<std::string> texts;
        for (const Label* label : Scene::Find<Overlay>()->Object().template GetComponentsInChildren<Label>())
            texts.push_back(label->Text());
        return texts;
    }
};

TEST_F(DebugScreensTest, TheOverlaysShowTheLatestLinesAndTheFrameRateOnRealTimeAndLetThePointerThrough) {
    ReloadCamp();
    // Stops scaled time. The overlays have to keep counting, showing and removing lines by real
    // time.
    TimeController::Instance()->SetDefaultScale(0);
    RunSeconds(1);
    ASSERT_EQ(Time::Scale(), 0);
    for (int i = 0; i < 10; ++i)
        Log::Info("Line {}", i);
    // Of a message with several lines the first is shown, and the dots stand for the rest.
    Log::Warning("Careful\nwith the rest");
    // The two letters that follow take two bytes each in UTF-8. A cut in the middle of the first
    // would leave a broken character, so the expected text ends with the last x.
    const std::string longLine(109, 'x');
    Log::Info("{}éé", longLine);
    RunSeconds(1);
    TakeScreenshot("debug-overlays");

    EXPECT_THAT(TextsOf<LogConsole>(), ElementsAre("Line 4", "Line 5", "Line 6", "Line 7", "Line 8", "Line 9",
                                                   "Careful...", longLine + "..."));
    // A frame at 60 per second lasts 16.7 ms, shown rounded as 17.
    EXPECT_THAT(TextsOf<FPSCounter>(), ElementsAre("60 fps, worst 17 ms"));
    for (const SceneObject* overlay :
         {&Scene::Find<LogConsole>()->Object(), &Scene::Find<FPSCounter>()->Object()}) {
        const ScreenPlace text(*overlay->GetComponentInChildren<Label>());
        // Hitting nothing is fine, and so is hitting something beneath; the overlay itself must
        // not take the pointer.
        const SceneObject* hit = Pointer::ObjectAt(text.Point);
        EXPECT_FALSE(hit && hit->IsSelfOrChildOf(*overlay));
    }

    // Long enough for the lines to expire, although the time scale is still 0.
    RunSeconds(6);
    EXPECT_THAT(TextsOf<LogConsole>(), testing::IsEmpty());
}

TEST_F(DebugScreensTest, TheCameraToolsStartFromTheCameraAndMoveItAlsoAfterAReload) {
    for (int visit = 0; visit < 2; ++visit) {
        // Looked up anew on each visit, because the reload at the end of the loop replaces the
        // scene and the camera with it.
        const SimpleFollowCamera& camera = *Scene::Find<SimpleFollowCamera>();
        // A copy, since the sliders change the camera's own offset. x and z are compared with it
        // to show that the Y slider leaves them alone.
        const glm::vec3 offset = camera.offset;
        Open("Camera");
        TakeScreenshot("debug-camera");
        EXPECT_NEAR(SliderOf("Angle").Value(), ToEuler(camera.Object().Rotation()).x, 0.01);

        mouse.Click(SliderOf("Y"));
        mouse.Click(SliderOf("Angle"));
        // The tolerances allow for a click landing on a whole pixel, not exactly on 20 or 45.
        EXPECT_NEAR(glm::distance(camera.offset, {offset.x, 20, offset.z}), 0, 0.1);
        EXPECT_NEAR(ToEuler(camera.Object().Rotation()).x, 45, 0.3);

        Click("Exit");
        EXPECT_FALSE(Resolve<Gui>()->IsScreenActive<CameraToolsDebugScreen>());
        EXPECT_TRUE(Resolve<Gui>()->IsScreenActive<UserControllsOverlay>());
        ReloadCamp();
    }
}

TEST_F(DebugScreensTest, TheTowerDefenceToolsStartAndClearAChosenNightAndMoveTheProgress) {
    const auto service = Resolve<TowerDefenseService>();
    const Tracked listener;
    std::vector<std::pair<int, int>> started;
    service->OnLevelStarted.Subscribe(&listener,
                                      [&](int level, int night) { started.emplace_back(level, night); });
    // Level first, then night. Pairs compare in that order, so a later night or a higher level
    // both count as greater.
    const auto progress = [&] { return std::pair(service->CurrentLevel(), service->CurrentSubLevel()); };
    const auto atFirst = progress();

    Open("TowerDefense");
    EXPECT_EQ(SliderOf("Level").MinValue(), service->MinLevel());
    EXPECT_EQ(SliderOf("Level").MaxValue(), service->MaxLevel() - 1);
    Slider& night = SliderOf("SubLevel");
    for (const TDLevelDef& level : Resolve<Definitions>()->TDLevelDefs) {
        // The fraction must be dropped: 2.9 still means level 2, where rounding would pick the
        // next one.
        Resolve<Gui>()->Get<TowerDefenseToolsDebugScreen>()->OnLevelSliderValueChanged(level.Level + 0.9f);
        // With a single night there is nothing to choose, so the slider is hidden. Nights count
        // from zero, which makes the count less one the maximum.
        EXPECT_EQ(night.Object().IsActiveInHierarchy(), level.SubLevelsCount > 1);
        EXPECT_EQ(night.MaxValue(), level.SubLevelsCount - 1);
    }
    // A level without a definition hides the night slider too.
    Resolve<Gui>()->Get<TowerDefenseToolsDebugScreen>()->OnLevelSliderValueChanged(99);
    EXPECT_FALSE(night.Object().IsActiveInHierarchy());

    SliderOf("Level").SetValue(3);
    // Set after the level, because choosing a level changes the range of this slider.
    night.SetValue(1);
    RunFrames();
    TakeScreenshot("debug-tower-defence");
    Click("Start");
    EXPECT_THAT(started, ElementsAre(std::pair(3, 1)));
    EXPECT_TRUE(Resolve<Gui>()->IsScreenActive<UserControllsOverlay>());

    Open("TowerDefense");
    Click("Complete");
    EXPECT_GT(progress(), atFirst);
    Click("Fail");
    // Failing takes back the step that completing made, and the night started above is still
    // running until it is cleared.
    EXPECT_EQ(progress(), atFirst);
    EXPECT_TRUE(service->LevelInProgress());
    Click("Clear");
    EXPECT_FALSE(service->LevelInProgress());
}

// A scene of its own, which has none of the camp's services.
class DebugScreensOutsideTheCampTest : public DebugScreensTest {
protected:
    // Calls the base of the base on purpose: the SetUp in between would boot the camp. What it
    // does besides that is repeated here.
    void SetUp() override {
        GameTest::SetUp();
        RenderSystem::Instance().SetDrawsEveryFrame(false);
        // The scene has to be provided before Launch asks for it. It holds what the controller
        // refers to: the eye, the spawn point and the teams.
        Provide("Scenes/Initialization", R"({"children": [
            {"components": {"PlaygroundInitializer": {}}},
            {"name": "Controller", "components": {"UserUnitController": {}, "PlaygroundSceneController": {
                "cameraFollower": "#Eye", "userUnitController": "#Controller", "heroSpawnPoint": "#Spawn",
                "heroId": "Hero", "playerTeam": "#Teams/Player"}}},
            {"components": {"InventoryManager": {"StorageId": "Inventory", "StorageCapacity": 20},
                "ExpirienceManager": {}, "EquipmentManager": {"StorageId": "Equipment", "SlotsIds":
                    ["Weapon", "Body", "ToolLumber", "ToolMine", "Finger", "Neck", "Supplement", "Unit"]}}},
            {"name": "Spawn"},
            {"name": "Teams", "template": "Camp/Teams"},
            {"name": "Eye", "tag": "MainCamera", "components": {"Camera": {}, "SimpleFollowCamera": {}}}]})");
        Launch(SceneType::Initialization);
        RunFrames(3);
    }
};

TEST_F(DebugScreensOutsideTheCampTest, TheTowerDefenceToolsOpenAndCloseWhereThereAreNoNights) {
    Open("TowerDefense");
    EXPECT_TRUE(Resolve<Gui>()->IsScreenActive<TowerDefenseToolsDebugScreen>());
    // Clearing leaves the screen open, which the next click depends on. Start closes it even
    // though no night can begin.
    Click("Clear");
    Click("Start");
    EXPECT_FALSE(Resolve<Gui>()->IsScreenActive<TowerDefenseToolsDebugScreen>());
    EXPECT_TRUE(Resolve<Gui>()->IsScreenActive<UserControllsOverlay>());
}

} // namespace
