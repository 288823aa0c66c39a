/*
 * Checks components that change what is seen: shared particles, camera-sized planes, colour
 * proxies, transform followers, dependent objects, a mesh combiner and saved icons, along with
 * record files and a loose colour reader. Scenes are written as text and spawned, so the fixture
 * first makes the component names known. Tests then run frames and read the state that the
 * renderer would use, such as particles, materials and meshes. Only the icon test draws into a
 * real, offscreen window and reads the pictures back from disk.
 */
#include "app/AppComponents.h"
#include "app/cameras/CameraStack.h"
#include "core/di/ContainerHolder.h"
#include "core/protocol/UserProfile.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/effects/ParticleSystem.h"
#include "support/engine/EngineTest.h"
#include "utils/SerializationManager.h"
#include "utils/UtilsComponents.h"
#include "utils/text/ColorUnitls.h"
#include "utils/visual/ColorAnimationProxies.h"
#include "utils/visual/ParticlesCache.h"
#include "utils/visual/SaveItemIconToPNG.h"
#include "utils/visual/TransformComponents.h"
#include "utils/visual/VelmorMeshCombiner.h"

namespace {

using testing::_;
using testing::ElementsAre;

MATCHER_P3(IsAt, x, y, z, "") {
    *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
    // The tolerance is wide enough for the rounding that rotations bring.
    return glm::distance(arg, glm::vec3(x, y, z)) < 0.01f;
}

class VisualComponents : public EngineTest {
protected:
    // Without both calls the component names used in the scene texts would mean nothing to the
    // engine.
    void RegisterComponents(ComponentRegistry& registry) override {
        RegisterUtilsComponents(registry);
        RegisterAppComponents(registry);
    }

    // Puts a cache with one system, Glow, into the container, where the proxies look for it. The
    // system stands at 9, so a particle left at its place shows up in the results, and a lifetime
    // of 100 keeps particles from running out during a test.
    ParticleSystem& RegisterCache() {
        const SceneObject& cache = Spawn(R"({"components": {"ParticlesCache": {}}, "children": [
            {"name": "Glow", "position": [9, 9, 9], "components": {"ParticleSystem": {"Lifetime": 100}}}]})");
        ContainerHolder::Container().RegisterInstance<ParticlesCache>(cache.GetComponent<ParticlesCache>());
        return *cache.GetComponentInChildren<ParticleSystem>();
    }

    // Lists the x of the living particles in the order in which the system stores them, so results
    // depend on that order too.
    static std::vector<float> ShownAt(ParticleSystem& system) {
        std::vector<float> places;
        for (const Particle& particle : system.Particles()) {
            if (particle.RemainingLifetime > 0)
                places.push_back(particle.Position.x);
        }
        return places;
    }

    // Must be called before a scene that names this model is spawned. The cube has sides of 1, so
    // it reaches 0.5 from its centre.
    void ProvideCube() { Provide("Meshes/Cube", R"({"shapes": [{"box": [1, 1, 1]}]})"); }
};

TEST_F(VisualComponents, EachProxyHasOneParticleOfTheSharedSystemWhileItIsEnabled) {
    const char* const proxy =
        R"({"components": {"ParticlesCacheProxy": {"ParticleSystemName": "Glow", "StartSize": 3}}})";
    Spawn(proxy); // With no cache it does nothing.
    ParticleSystem& system = RegisterCache();
    std::vector<SceneObject*> lamps;
    // The positions are set after spawning, so the proxies must carry them over to their particles
    // on the next frame.
    for (const float x : {1, 2, 3})
        lamps.emplace_back(&Spawn(proxy))->SetPosition({x, 0, 0});
    // The name is accepted with or without the underscore. An unknown system is reported in the
    // log and adds no particle.
    Spawn(R"({"components": {"ParticlesCacheProxy": {"_particleSystemName": "Smoke"}}})");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Cache doesn't contain Smoke"));
    RunFrames();
    EXPECT_THAT(ShownAt(system), ElementsAre(1, 2, 3));
    EXPECT_EQ(system.Particles()[0].StartSize, 3);

    // Two particles are ended by force. Their proxies are still enabled and must bring them back
    // at the same places.
    system.Particles()[0].RemainingLifetime = system.Particles()[1].RemainingLifetime = 0;
    RunFrames(2);
    EXPECT_THAT(ShownAt(system), ElementsAre(1, 2, 3));

    lamps[0]->SetActive(false);
    lamps[2]->SetActive(false);
    RunFrames();
    EXPECT_THAT(ShownAt(system), ElementsAre(3, 2));
    lamps[0]->SetActive(true);
    RunFrames();
    EXPECT_THAT(ShownAt(system), ElementsAre(1, 2));
}

TEST_F(VisualComponents, AGlareGrowsAsItTurnsToTheTopCamera) {
    ParticleSystem& system = RegisterCache();
    // The glare measures its angle against the camera on top of this stack, so the stack must be
    // in the container before the lamp is spawned.
    ContainerHolder::Container().RegisterInstance<CameraStack>(
        Spawn(R"({"components": {"Camera": {}, "CameraStack": {"Cameras": ["#"]}}})")
            .GetComponent<CameraStack>());
    SceneObject& lamp = Spawn(R"({"components": {"ParticlesCacheProxyAngleDependent": {
        "_particleSystemName": "Glow", "StartSize": 2, "_angleToSize": [[0, 0.5], [1, 2]]}}})");

    // The curve gives 0.5 until the lamp turns towards the camera and 2 when it faces it, at 180
    // degrees. Times the start size of 2 that makes 1 and 4. The alpha follows the same factor,
    // capped at 1 and kept in bytes: 0.5 * 255 = 127.5, rounded to 128.
    for (const auto& [yaw, size, alpha] : {std::tuple{0, 1, 128}, {90, 1, 128}, {180, 4, 255}}) {
        lamp.SetRotation(FromEuler({0, yaw, 0}));
        RunFrames();
        EXPECT_NEAR(system.Particles()[0].StartSize, size, 0.001);
        EXPECT_FLOAT_EQ(system.Particles()[0].StartColor.a * 255, alpha);
    }
}

TEST_F(VisualComponents, APlaneFillsTheViewOfItsParentCamera) {
    Screen::SetSize({800, 400});
    const SceneObject& camera = Spawn(R"({"components": {"Camera": {"FieldOfView": 90}}, "children": [
        {"position": [0, 0, 10], "components": {"CameraSizedPlane": {}}}]})");
    // A plane with no camera above it reports this once, although two frames run.
    Spawn(R"({"components": {"CameraSizedPlane": {}}})");
    RunFrames(2);
    // At distance 10 a view of 90 degrees is 2 * 10 * tan(45) = 20 high, and the screen's 800 to
    // 400 makes it 40 wide.
    EXPECT_THAT(camera.Children()[0]->LocalScale(), IsAt(40, 20, 1));
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("CameraSizedPlane needs reference to Camera or be child of Camera"));
}

TEST_F(VisualComponents, ColourProxiesCarryTheirColour) {
    // The shader name decides which colour of the material is driven, here the emission and not
    // the base colour.
    const SceneObject& model = Spawn(R"({"components": {"ModelRenderer": {},
        "ColorAnimationProxy": {"_colorShaderId": "_EmissionColor", "_animatedColor": "#ff0000"}}})");
    // Index 1 points past the renderer's materials, so the proxy reports it and the colour stays
    // white even after later frames.
    const SceneObject& faulty = Spawn(R"({"components": {"ModelRenderer": {},
        "ColorAnimationProxy": {"_materialIdx": 1, "_animatedColor": "#ff0000"}}})");
    const SceneObject& image = Spawn(R"({"image": "Heart", "components": {"UIColorAnimationProxy": {}}})");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Material id is outside of range"));
    // Read before any frame has run, so the colour has to be applied as soon as the object is
    // spawned.
    EXPECT_EQ(model.GetComponent<Renderer>()->GetMaterial().Emission, Color::Red);

    model.GetComponent<ColorAnimationProxy>()->AnimatedColor = Color::Blue;
    image.GetComponent<UIColorAnimationProxy>()->AnimatedColor = Color::Green;
    // Later changes to the animated colour reach the material or image only when a frame runs.
    RunFrames();
    EXPECT_EQ(model.GetComponent<Renderer>()->GetMaterial().Emission, Color::Blue);
    EXPECT_EQ(faulty.GetComponent<Renderer>()->GetColor(), Color::White);
    EXPECT_EQ(image.GetComponent<Image>()->GetColor(), Color::Green);
}

TEST_F(VisualComponents, ObjectsSpinFollowCopyAndHoldTheirRotation) {
    // Top turns about its own y axis, which its roll of 90 degrees has laid on its side. Held
    // keeps a world rotation on every frame, Loose has no rotation or mode set, Link follows from
    // outside the hierarchy, and Copy waits to be told.
    const SceneObject& root = Spawn(R"({"components": {"SceneOrganizer": {}}, "children": [
        {"name": "Top", "position": [1, 0, 0], "rotation": [0, 0, 90], "scale": 2,
         "components": {"SimpleRotateTransform": {"Speed": [0, 90, 0]}}, "children": [
            {"name": "Held", "components": {"TransformFixator": {"target": "#Held", "worldRotation": [0, 180, 0], "mode": "OnFrame"}}},
            {"name": "Loose", "components": {"TransformFixator": {"target": "#Loose"}}}]},
        {"name": "Link", "components": {"LinkTransform": {"_target": "#Top", "Offset": [0, 5, 0], "IsInheritRotation": true}}},
        {"name": "Copy", "components": {"TransformReplicator": {"target": "#Top", "replicatePosition": true, "replicateScale": true}}}]})");
    RunFrames(60);
    // Sixty frames make one second, so Top has turned 90 degrees. Its forward axis goes to its own
    // x axis, which the roll points upwards, and Loose simply goes along with it.
    EXPECT_THAT(root.FindDescendant("Loose")->Forward(), IsAt(0, 1, 0));
    // The 2 degrees leave room for one frame of the parent's spin, 90 / 60 = 1.5.
    EXPECT_LT(AngleBetween(root.FindDescendant("Held")->Forward(), -Axis::Forward), 2);
    // The offset is added in world axes: neither the roll nor the scale of 2 of the target changes
    // the 5 units.
    EXPECT_THAT(root.FindChild("Link")->Position(), IsAt(1, 5, 0));
    EXPECT_THAT(root.FindChild("Link")->Forward(), IsAt(0, 1, 0));

    const SceneObject& copy = *root.FindChild("Copy");
    // A replicator does nothing by itself, not even after sixty frames.
    EXPECT_THAT(copy.Position(), IsAt(0, 0, 0));
    copy.GetComponent<TransformReplicator>()->Replicate(*root.FindChild("Top"));
    EXPECT_THAT(copy.Position(), IsAt(1, 0, 0));
    EXPECT_THAT(copy.LocalScale(), IsAt(2, 2, 2));
    // Rotation was not among the parts switched on, so it stays as it was.
    EXPECT_THAT(copy.Forward(), IsAt(0, 0, 1));
}

TEST_F(VisualComponents, DependentObjectsAreActiveWithTheirSwitchOrAgainstIt) {
    const SceneObject& root =
        Spawn(R"({"children": [{"name": "With"}, {"name": "Against"}, {"name": "Switch", "children": [
        {"components": {"ActiveDependent": {"_target": "#With"}}},
        {"components": {"ActiveDependent": {"_target": "#Against", "_inverse": true}}}]}]})");
    // The switch is on from the start, so the first round also checks the state left by spawning.
    // No frame runs in between: the change must take effect within the call.
    for (const bool isOn : {true, false, true}) {
        root.FindChild("Switch")->SetActive(isOn);
        EXPECT_EQ(root.FindChild("With")->IsActive(), isOn);
        EXPECT_EQ(root.FindChild("Against")->IsActive(), !isOn);
    }
}

TEST_F(VisualComponents, TheCombinerMergesLikeModelsWhosePiecesStillFollowTheirObjects) {
    ProvideCube();
    // The root stands at x = 50, so mesh bounds near zero show that the merged mesh is kept in the
    // root's own space.
    SceneObject& root =
        Spawn(R"({"position": [50, 0, 0], "model": "Meshes/Cube", "components": {"VelmorMeshCombiner": {
        "_useOnlyMeshesWithSameMaterial": true, "_excludedTransforms": ["#Apart"]}}, "children": [
        {"name": "Left", "position": [-2, 0, 0], "model": "Meshes/Cube"},
        {"name": "Right", "position": [3, 0, 0], "model": "Meshes/Cube"},
        {"name": "Red", "model": "Meshes/Cube", "components": {"ModelRenderer": {"Color": "#ff0000"}}},
        {"name": "Apart", "children": [{"name": "Inner", "model": "Meshes/Cube"}]}]})");
    VelmorMeshCombiner& combiner = *root.GetComponent<VelmorMeshCombiner>();
    int combined = 0;
    // Subscribing after the spawn still catches the event, because the merging waits for the first
    // frame.
    combiner.OnCombined.Subscribe(&root, [&] { ++combined; });
    RunFrames();
    // Asks the renderer anew each time, since following a moved piece may put another mesh in its
    // place.
    const auto mesh = [&] { return combiner.SkinnedMeshRenderer()->GetModel()->Whole(); };

    std::vector<std::string> drawn;
    for (const Renderer* renderer : Renderer::All())
        drawn.push_back(renderer->Object().Name());
    // The root's name appears twice, for its own cube and for the merged renderer. Red differs in
    // material, and Inner lies under an excluded object, so both are still drawn separately.
    EXPECT_THAT(drawn, testing::UnorderedElementsAre(root.Name(), root.Name(), "Red", "Inner"));
    const auto first = mesh();
    // Only Left and Right are merged, hence twice the triangles of one cube.
    EXPECT_EQ(first->TriangleCount(), 2 * Model::Load("Meshes/Cube")->Whole()->TriangleCount());
    // Left's centre at -2 less half a cube.
    EXPECT_NEAR(first->Least().x, -2.5, 0.01);

    root.SetLocalPose({-31, 2, 17}, FromEuler({0, 33, 0}), glm::vec3(1));
    RunFrames();
    // Moving the root moves all pieces together, so nothing is rebuilt and the very same mesh
    // remains.
    EXPECT_EQ(mesh(), first);
    root.FindChild("Right")->SetLocalPosition({7, 0, 0});
    RunFrames();
    // Right's centre at 7 plus half a cube. The mesh follows the piece without a second merge, so
    // the count below stays at 1.
    EXPECT_NEAR(mesh()->Most().x, 7.5, 0.01);
    EXPECT_EQ(combined, 1);
}

TEST_F(VisualComponents, ARecordComesBackFromItsFileAndABadFileGivesNothing) {
    using namespace SaveLoadSystem::SerializationManager;
    const std::filesystem::path file = dataFolder.Write("record", "\xC1");
    EXPECT_FALSE(Load<S::UserProfile>(file));
    // A damaged file logs two errors, and only the second has a fixed text.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(_, fmt::format("Cant read data from file {}!", file.string())));
    EXPECT_FALSE(Load<S::UserProfile>(file.parent_path() / "missing"));

    S::UserProfile profile;
    profile.CommandSerialNumber = 41;
    // Writes over the damaged file, so saving must replace the old content completely.
    Save(file, profile);
    EXPECT_EQ(Load<S::UserProfile>(file).value().CommandSerialNumber, 41);
}

TEST(ColorUnitls, ReadsLooseHexadecimalColours) {
    // Missing digits are filled with zeros on the right, so "F" is F0 = 240 and a seventh digit 7
    // is 0x70, while digits after the eighth are ignored. " ff01 " is different: it reads as the
    // number 0x00FF01. Empty text is valid black, but a lone bracket is an error.
    const std::vector<std::tuple<std::string, bool, glm::vec4>> cases{
        {"#FF0000", true, {255, 0, 0, 255}},
        {"[00FF0080]", true, {0, 255, 0, 128}},
        {"F", true, {240, 0, 0, 255}},
        {"1234567", true, {0x12, 0x34, 0x56, 0x70}},
        {"#[010203040506]", true, {1, 2, 3, 4}},
        {"", true, {0, 0, 0, 255}},
        {" ff01 ", true, {0, 255, 1, 255}},
        {"xyz", false, glm::vec4(255)},
        {"[", false, glm::vec4(255)}};
    for (const auto& [text, isValid, bytes] : cases) {
        // Grey is none of the expected results, so the reader must write the colour even when it
        // fails, and then it is white.
        Color color = Color::Grey;
        EXPECT_EQ(ColorUnitls::HexToColor(text, color), isValid) << text;
        EXPECT_EQ(color, Color::FromVector(bytes / 255.0f)) << text;
    }
    // The alpha of 7 is left out and the digits are upper case.
    EXPECT_EQ(ColorUnitls::ColorToHex({10, 255, 0, 7}), "0AFF00");
}

class IconPhotographs : public VisualComponents {
    // Creates the window settings first and then fills in the size, which would have nothing to
    // refer to otherwise. The window is far smaller than the icons, so their size cannot come from
    // it.
    void Configure(EngineOptions& options) override {
        options.Window.emplace().Offscreen = true;
        options.Window->Size = {64, 64};
    }
};

TEST_F(IconPhotographs, EachModelIsSavedAloneAFrameAfterItIsShown) {
    ProvideCube();
    const SceneObject& studio =
        Spawn(R"({"components": {"SaveItemIconToPNG": {"_models": ["#A", "#B"]}}, "children": [
        {"tag": "MainCamera", "position": [0, 0, -8], "components": {"Camera": {"Background": "#00000000"}}},
        {"name": "A", "position": [-2, 0, 0], "model": "Meshes/Cube"},
        {"name": "B", "position": [2, 0, 0], "model": "Meshes/Cube"}]})");
    // Each model is shown in one frame and saved in the next, so after two frames B has no picture
    // yet; the third one writes it.
    RunFrames(2);
    EXPECT_FALSE(std::filesystem::exists(SaveItemIconToPNG::OurTempSquareImageLocation("B")));
    RunFrames();

    for (const std::string name : {"A", "B"}) {
        const Bitmap icon =
            Bitmap::Decode(ReadFile(SaveItemIconToPNG::OurTempSquareImageLocation(name)).value());
        ASSERT_EQ(icon.Size(), glm::ivec2(512, 400));
        // The background is fully transparent, so any alpha above 0 belongs to a model. The two
        // columns lie 137 pixels left and right of the middle at 256, where A and B stand, and
        // each icon must show just its own cube.
        EXPECT_EQ(icon.At(119, 210).w > 0, name == "A");
        EXPECT_EQ(icon.At(393, 210).w > 0, name == "B");
    }
    // Hiding the other models is only for the pictures: B is active once the work is done.
    EXPECT_TRUE(studio.FindChild("B")->IsActive());
}

} // namespace
