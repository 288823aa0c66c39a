/*
 * Tests the model carousel and three developer tools: the profile viewer, the switch that turns
 * objects off outside debug builds, and the screenshot key. The carousel tests drive the preview
 * by calls and by a simulated mouse, then read the places and angles of the three models. The tool
 * tests shape the engine through Configure before it starts, or the working directory, and look at
 * the resulting objects and files.
 */
#include "app/tools/ObjectPreview.h"
#include "app/tools/UserProfileViewer.h"
#include "base/Files.h"
#include "core/sharedlogic/runtime/ModuleType.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Time.h"
#include "rules/progress/TowerDefenseModule.h"
#include "support/game/GameTest.h"

namespace {

using testing::ElementsAre;

class Carousel : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The size is set before spawning because the camera is fitted to the width: at 1000 by
        // 500 the field of view of 45 becomes 40.
        Screen::SetSize({1000, 500});
        root = &Spawn(R"({"template": "Prefabs/UI/Kit/Canvas", "children": [
            {"image": {"Color": "Clear"}, "components": {"ObjectPreview": {"_camera": "#Eye", "_FitCameraToWidth": true,
             "_modelsRoot": "#Row", "_closeViewModelRoot": "#Close"}}},
            {"name": "Eye", "components": {"Camera": {"FieldOfView": 45}}}, {"name": "Row"}, {"name": "Close"}]})");
        preview = root->GetComponentInChildren<ObjectPreview>();
        for (const char* name : {"A", "B", "C"})
            preview->AddModel(*models.emplace_back(&root->FindChild("Row")->AddChild(name)));
        RunFrames();
    }

    std::vector<float> Places() const {
        return {models[0]->LocalPosition().x, models[1]->LocalPosition().x, models[2]->LocalPosition().x};
    }
    // Measured on the last model, which is not the one on show, so a change here proves that the
    // others spin too. DeltaAngle makes the angle signed: 320 reads as -40.
    float Spin() const { return DeltaAngle(0, ToEuler(models[2]->Rotation()).y); }

    SceneObject* root = nullptr;
    ObjectPreview* preview = nullptr;
    std::vector<SceneObject*> models;
};

TEST_F(Carousel, SlidesBetweenNeighboursAndStopsAtTheEnds) {
    EXPECT_NEAR(preview->Camera()->FieldOfView, 40, 0.001);
    // There is nothing before the first model, so the row keeps its spacing of 2.
    preview->ShowPrev();
    RunSeconds(1);
    EXPECT_THAT(Places(), ElementsAre(0, 2, 4));
    // Two steps reach the last of three models and the third changes nothing. A model that was
    // passed stays at -2, so A and B end up on the same spot.
    for (int i = 0; i < 3; ++i) {
        preview->ShowNext();
        RunSeconds(1);
    }
    EXPECT_THAT(Places(), ElementsAre(-2, -2, 0));
    // A jump slides just the old and the new model: C goes out to 2 and A comes in to 0, while B
    // stays at -2.
    preview->ShowIndex(0);
    RunSeconds(1);
    EXPECT_THAT(Places(), ElementsAre(0, -2, 2));
    // Adding B again moves it to the end of the row at once, to 2 * 2 = 4, rather than making a
    // fourth entry at 6.
    preview->AddModel(*models[1]);
    EXPECT_THAT(Places(), ElementsAre(0, 4, 2));
}

TEST_F(Carousel, ADragSpinsAllModelsOnRealTimeUntilTheyStopWithoutTurningBack) {
    // With game time stopped, both the drag and the slowing down have to run on real time.
    Time::SetScale(0);
    mouse.Press({500, 250});
    mouse.MoveTo({520, 250});
    // Ignored, because a drag is under way.
    preview->ToggleZoom();
    EXPECT_FALSE(preview->IsZoomed());
    const float before = Spin();
    mouse.MoveTo({530, 250});
    // Ten pixels to the right turn the models by 2 degrees in the negative direction.
    EXPECT_NEAR(Spin() - before, -120.0 / 60, 0.01);
    mouse.Release();

    float step = -1;
    for (int frame = 0; frame < 120; ++frame) {
        const float last = Spin();
        RunFrames();
        step = Spin() - last;
        // The spin is negative, so a step above zero would mean turning back; 0.001 allows for
        // rounding.
        ASSERT_LE(step, 0.001);
    }
    EXPECT_EQ(step, 0);
    EXPECT_LT(Spin(), -40);
}

TEST_F(Carousel, AClickZoomsAndMovingOnPutsTheModelBack) {
    // A click on the model raises OnObjectZoomed, and this link is what turns it into a zoom.
    preview->OnObjectZoomed.Subscribe(preview, &ObjectPreview::ToggleZoom);
    mouse.Click({500, 250});
    mouse.Click({500, 250}); // Too early to zoom out.
    RunSeconds(1);
    EXPECT_EQ(models[0]->Parent()->Name(), "Close");

    // Moving on while zoomed has to zoom out first and return A to Row, or the slide would leave
    // it under Close.
    preview->ShowNext();
    RunSeconds(1);
    EXPECT_FALSE(preview->IsZoomed());
    EXPECT_EQ(models[0]->Parent()->Name(), "Row");
    EXPECT_THAT(Places(), ElementsAre(-2, 0, 4));

    for (const bool isZoomed : {true, false}) {
        mouse.Click({500, 250});
        RunSeconds(1);
        EXPECT_EQ(preview->IsZoomed(), isZoomed);
    }
}

using DeveloperTools = GameTest;

TEST_F(DeveloperTools, TheProfileViewerWaitsForTheLogicAndShowsEveryModule) {
    SceneObject& object = Spawn(R"({"components": {"UserProfileViewer": {}}})");
    // Keeps the viewer alive should the boot below change scenes.
    Scene::MakePersistent(object);
    UserProfileViewer& viewer = *object.GetComponent<UserProfileViewer>();
    RunSeconds(1);
    viewer.Refresh();
    EXPECT_TRUE(viewer.modulesStates.empty());

    BootCamp();
    RunSeconds(0.3);
    viewer.Refresh();
    // A second refresh must replace the lists, or modulesStates would hold the modules twice.
    viewer.Refresh();
    const auto logic = Resolve<ISharedLogic>();
    EXPECT_EQ(viewer.readonlyUserProfile.CommandSerialNumber, logic->CommandSerialNumber());
    EXPECT_EQ(viewer.modulesStates.size(), logic->SerializableModules().size());
    EXPECT_THAT(viewer.ModulesPublicMethods.at(logic->GetModule<TowerDefenseModule>().get()),
                testing::Contains("CurrentLevel"));
}

class BuildKinds : public GameTest {
protected:
    void Configure(EngineOptions& options) override { options.Platform.IsDebugBuild = isDebug; }

    bool isDebug = false;
};

TEST_F(BuildKinds, DebugOnlyObjectsAreOffInARelease) {
    for (const bool debug : {false, true}) {
        // Has to be set before StartEngine, which takes the options from Configure.
        isDebug = debug;
        StartEngine();
        EXPECT_EQ(Spawn(R"({"components": {"DisableIfNotDebug": {}}})").IsActive(), debug);
    }
}

class ScreenshotTool : public GameTest {
protected:
    // The tool writes into the working directory, so the test moves into a temporary folder.
    // Members are initialised before this body runs, so _home still holds the old directory; the
    // destructor goes back there before the folder member is destroyed.
    ScreenshotTool() { std::filesystem::current_path(_pictures.Write("marker", "").parent_path()); }
    ~ScreenshotTool() override { std::filesystem::current_path(_home); }

    void Configure(EngineOptions& options) override {
        options.Window.emplace().Offscreen = true;
        options.Window->Size = {64, 64};
    }

private:
    const std::filesystem::path _home = std::filesystem::current_path();
    TemporaryFolder _pictures;
};

TEST_F(ScreenshotTool, SpaceWritesARealPngNamedAfterTheMoment) {
    Spawn(R"({"tag": "MainCamera", "components": {"Camera": {"Background": "#ff0000"},
        "Screenshoter": {"_width": 96, "_height": 54}}})");
    Tap(Key::Space);

    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator("."))
        files.push_back(entry.path().filename());
    std::erase(files, "marker");
    ASSERT_THAT(files, ElementsAre(testing::MatchesRegex("[0-9-]{10}_[0-9-]{8}\\.png")));
    // A PNG file begins with one byte outside ASCII followed by these three letters.
    EXPECT_EQ(ReadTextFile(files[0])->substr(1, 3), "PNG");
    const Bitmap picture = Bitmap::Decode(*ReadFile(files[0]));
    // The picture has the size set on the component, not that of the 64 by 64 window, and its
    // middle pixel shows the camera's background.
    EXPECT_EQ(picture.Size(), glm::ivec2(96, 54));
    EXPECT_EQ(picture.At(48, 27), Bitmap::Pixel(255, 0, 0, 255));
}

} // namespace
