/*
 * Draws small scenes into an offscreen window and compares single pixels of the result. The
 * fixture lays out ground, a sun, a floating slab and a camera looking straight down; a test
 * changes something and asks Seen for the colour over a point of the ground. Each Seen takes a new
 * screenshot, so it shows the scene as it is at that moment, while particles and trails move on
 * only when frames are run. Most tests first read the bare ground and compare with that instead of
 * a fixed colour.
 */
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/gl/RenderTarget.h"
#include "support/engine/EngineTest.h"

namespace {

// A white slab floats over white ground, seen from straight above. The sun throws its shadow 3 m along +x.
class PictureTest : public EngineTest {
protected:
    void Configure(EngineOptions& options) override {
        options.Window = WindowOptions{.Size = {200, 200}, .Offscreen = true};
        options.Quality = RenderQuality();
    }

    void SetUp() override {
        EngineTest::SetUp();
        // Screenshots are asked for where they are needed, so the frames run in between need not
        // be drawn.
        Render().SetDrawsEveryFrame(false);
        Provide("Meshes/Slab", R"({"shapes": [{"box": [2, 0.1, 2], "shade": 0}]})");
        // The view is 20 m high and wide on 200 pixels, so a metre takes ten of them.
        Spawn(R"({"tag": "MainCamera", "position": [0, 20, 0], "rotation": [90, 0, 0],
                  "components": {"Camera": {"Orthographic": true, "OrthographicSize": 10}}})");
        Spawn(R"({"components": {"GroundRenderer": {"Size": 30, "Colors": ["#cccccc"], "Shade": 0}}})");
        sun = Spawn(R"({"rotation": [45, 90, 0], "components": {"Light": {}}})").GetComponent<Light>();
        slab = Spawn(R"({"model": "Meshes/Slab", "position": [0, 3, 5]})").GetComponent<Renderer>();
    }

    static RenderSystem& Render() { return RenderSystem::Instance(); }

    static glm::ivec4 Seen(float x, float z) {
        // The point is taken at height 0, but the camera looks straight down without perspective,
        // so whatever floats above it falls on the same pixel.
        const glm::ivec2 pixel(Camera::Main()->WorldToScreenPoint({x, 0, z}));
        return Render().Screenshot().At(pixel.x, pixel.y);
    }

    // Both pointers are borrowed: the components belong to objects in the scene, so a test must
    // not use them once those are gone.
    Light* sun = nullptr;
    Renderer* slab = nullptr;
};

TEST_F(PictureTest, TheSunCastsShadowsAndLampsShineOnlyByNight) {
    const glm::ivec4 day = Seen(-5, -5);
    EXPECT_GT(day.r, day.b);
    // The middle of the slab's shadow: the slab hangs at x = 0, and its shadow falls 3 m along.
    EXPECT_LT(Seen(3, 5).r, day.r - 50);

    Spawn(
        R"({"position": [5, 1, -5], "components": {"Light": {"Type": "Point", "Color": "#ff8000", "Range": 4}}})");
    // By day the lamp must leave the ground beneath it exactly as it was, not merely close to it.
    EXPECT_EQ(Seen(5, -5), day);
    // Night is no separate switch: a dimmer, bluer sun is all that changes before the lamp shows.
    sun->Color = {0.5f, 0.6f, 1};
    sun->Intensity = 0.75f;
    const glm::ivec4 night = Seen(-5, -5);
    EXPECT_GT(night.b, night.r + 40);
    EXPECT_GT(Seen(5, -5).r, night.r + 60);
}

TEST_F(PictureTest, ColourEmissionTransparencyAndLayersShow) {
    const glm::ivec4 ground = Seen(-5, -5);
    slab->SetColor(Color::Black.WithAlpha(0.5f));
    // Half black leaves half of the ground's colour. The slab's own shadow lies from x = 2 to 4,
    // so the ground under this pixel is in full sun.
    EXPECT_NEAR(Seen(0, 5).r, ground.r / 2, 3);
    slab->SetColor(Color::Black);
    // Emission is added to the lit colour. On black it alone remains, which allows an exact
    // comparison.
    slab->SetEmission(Color::Green);
    EXPECT_EQ(Seen(0, 5), glm::ivec4(0, 255, 0, 255));

    slab->Object().SetLayer(3);
    // The camera now leaves out layer 3, so the ground shows where the slab was.
    Camera::Main()->CullingMask = LayerMask::Only(0);
    EXPECT_EQ(Seen(0, 5), ground);
    // A second camera that does not clear draws layer 3 over the first one's picture: the slab
    // returns, and the ground beside it stays.
    Spawn(R"({"position": [0, 20, 0], "rotation": [90, 0, 0], "components":
              {"Camera": {"Orthographic": true, "OrthographicSize": 10, "Depth": 1, "Clears": false}}})")
        .GetComponent<Camera>()
        ->CullingMask = LayerMask::Only(3);
    EXPECT_EQ(Seen(0, 5), glm::ivec4(0, 255, 0, 255));
    EXPECT_EQ(Seen(-5, -5), ground);
}

TEST_F(PictureTest, AFadedPieceIsOneVeilAndKeepsItsShadow) {
    const glm::ivec4 ground = Seen(-5, -5);
    const glm::ivec4 shade = Seen(3, 5);
    // Two shelves, one exactly above the other as the camera sees them. Were both blended, a
    // quarter of the ground's colour would be left instead of half.
    Provide("Meshes/Shelves", R"({"shapes": [{"box": [2, 0.1, 2], "at": [0, -1, 0], "shade": 0},
                                            {"box": [2, 0.1, 2], "at": [0, 0, 0], "shade": 0}]})");
    auto& shelves =
        *Spawn(R"({"model": "Meshes/Shelves", "position": [5, 3, -5]})").GetComponent<ModelRenderer>();
    shelves.SetColor(Color::Black);
    shelves.SetFade(0, 0.5f);
    EXPECT_NEAR(Seen(5, -5).r, ground.r / 2, 3) << "the lower shelf is hidden by the upper";
    // The upper shelf at height 3 throws its shadow from x = 5 to 8. It must be as dark as that of
    // the solid slab, so fading does not thin the shadow.
    EXPECT_EQ(Seen(8, -5), shade);
    shelves.SetFade(0, 1);
    EXPECT_EQ(Seen(5, -5).r, 0);
}

TEST_F(PictureTest, RingsAndParticlesAreDrawnAndBlurSpreadsThem) {
    const glm::ivec4 ground = Seen(-5, -5);
    Spawn(
        R"({"position": [-5, 0.03, -5], "components": {"SpriteRenderer": {"Color": "#ff0000", "Radius": 3, "Look": {"Hole": 0.6}}}})");
    Spawn(
        R"({"position": [5, 1, -5], "components": {"ParticleSystem": {"Burst": 1, "Size": 2, "Colors": ["#0000ff"]}}})");
    RunFrames();
    // The hole takes 0.6 of the radius of 3, so the ring runs from 1.8 to 3 and this point, 2.4
    // from the centre, lies in it.
    EXPECT_EQ(Seen(-7.4f, -5), glm::ivec4(255, 0, 0, 255));
    EXPECT_EQ(Seen(-5, -5), ground);
    EXPECT_EQ(Seen(5, -5), glm::ivec4(0, 0, 255, 255));

    Camera::Main()->Object().AddComponent<BlurEffect>().Size = 20;
    // Red has no green of its own; what appears here is blurred in from the ground, and the bounds
    // demand a real mixture.
    EXPECT_THAT(Seen(-7.4f, -5).g, testing::AllOf(testing::Gt(30), testing::Lt(ground.g - 30)));
}

TEST_F(PictureTest, ParticlesMayBeModelsOrStreaksAndLocalOnesFollowTheirObject) {
    const glm::ivec4 ground = Seen(-5, -5);
    SceneObject& chips = Spawn(R"({"position": [0, 1, 0], "components": {"ParticleSystem":
        {"Burst": 1, "Size": 1, "Local": true, "Model": "Meshes/Slab", "Colors": ["#ff0000"]}}})");
    SceneObject& sparks = Spawn(R"({"position": [-5, 1, -5], "components": {"ParticleSystem":
        {"Size": 1, "Stretch": 1, "Colors": ["#0000ff"]}}})");
    RunFrames();
    // Moved after the burst: a local particle has to come along, leaving bare ground where it was
    // born.
    chips.SetPosition({5, 1, -5});
    // Emitted after the last frame, so the spark has not moved yet and its streak can be looked
    // for behind its starting point.
    sparks.GetComponent<ParticleSystem>()->Emit()->Velocity = {5, 0, 0};

    // The slab reaches 1 m from its middle, so 0.8 along both axes is still within its corner,
    // where a round dot would not reach.
    EXPECT_LT(Seen(5.8f, -5.8f).g, 10) << "the corner of the slab";
    EXPECT_EQ(Seen(0, 0), ground);
    EXPECT_EQ(Seen(-7, -5), glm::ivec4(0, 0, 255, 255));
    EXPECT_EQ(Seen(-5, -6), ground);
}

TEST_F(PictureTest, ATrailLiesAlongTheWayThatItsObjectCame) {
    const glm::ivec4 ground = Seen(-5, -5);
    SceneObject& comet =
        Spawn(R"({"components": {"TrailRenderer": {"Color": "#ff0000", "Time": 9, "Width": 1}}})");
    // Each frame adds to the trail at the place just set, so it runs straight from x = -8 to -1.
    for (int x = -8; x < 0; ++x) {
        comet.SetPosition({x, 1, -5});
        RunFrames();
    }
    // The trail is 1 wide: 0.3 from its middle is covered, and a full metre away is not.
    EXPECT_LT(Seen(-4.5f, -5.3f).g, 10);
    EXPECT_EQ(Seen(-4.5f, -6), ground);
}

TEST_F(PictureTest, ATrailJustBegunComesToAPointAtItsTail) {
    // Young all along its length, it would be as wide at its tail as at its head: a block.
    const glm::ivec4 ground = Seen(-5, -5);
    SceneObject& blade =
        Spawn(R"({"components": {"TrailRenderer": {"Color": "#ff0000", "Time": 9, "Width": 2}}})");
    for (const float x : {-6, -4, -2}) {
        blade.SetPosition({x, 1, -5});
        RunFrames();
    }
    // The same distance from the middle line, 0.6, is tested near both ends: inside the trail by
    // its head, outside it by its narrowing tail.
    EXPECT_LT(Seen(-2.5f, -5.6f).g, 10);
    EXPECT_EQ(Seen(-5.5f, -5.6f), ground);
}

TEST_F(PictureTest, CopiesOfAModelShareTheirDrawCalls) {
    Render().Screenshot();
    const RenderStatistics one = Render().Statistics();
    for (int i = 0; i < 10; ++i)
        Instantiate(slab->Object(), {i - 5, 1, 0}, NoRotation);
    // Far outside the view, this copy must add neither a draw call nor triangles.
    Instantiate(slab->Object(), {0, 1, 500}, NoRotation);
    Render().Screenshot();
    EXPECT_EQ(Render().Statistics().DrawCalls, one.DrawCalls);
    // Ten visible copies of a box with 12 triangles, each counted twice, make 240 more.
    EXPECT_EQ(Render().Statistics().Triangles, one.Triangles + 10 * 12 * 2);
}

TEST_F(PictureTest, IconsAndPortraitsStandOnAClearBackground) {
    const Bitmap icon = Render().DrawIcon("Meshes/Slab", 32);
    EXPECT_EQ(icon.At(16, 16).a, 255);
    // The lowest or topmost row, which the flat slab does not reach, must stay fully transparent.
    EXPECT_EQ(icon.At(16, 31).a, 0);

    const RenderTarget target({32, 32}, 4);
    // The slab stands at (0, 3, 5), yet a centre of zero puts it in the middle of the portrait, so
    // the centre is measured from the object.
    Render().DrawPortrait(slab->Object(), target, {.Centre = {0, 0, 0}, .Height = 6, .Pitch = 60});
    EXPECT_EQ(target.Read().At(16, 16).a, 255);
    EXPECT_EQ(target.Read().At(1, 1).a, 0);
}

TEST_F(PictureTest, TheFrameFollowsTheWindowAndCanBeSaved) {
    Render().GetWindow()->Resize({320, 240});
    // The new size is looked for only after a frame has run.
    RunFrames();
    const Bitmap picture = Render().Screenshot();
    EXPECT_EQ(picture.Size(), glm::ivec2(320, 240));
    picture.WritePng(dataFolder.Path() / "frame.png");
    EXPECT_GT(std::filesystem::file_size(dataFolder.Path() / "frame.png"), 100u);
    // WritePng does not create folders, so a missing one has to be reported by throwing.
    EXPECT_THROW(picture.WritePng(dataFolder.Path() / "missing" / "frame.png"), std::runtime_error);
}

TEST(WindowTest, WithNoDisplayOpeningFailsInOneLine) {
    // SDL_VIDEODRIVER goes as well, since it could name a driver that needs no display.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
        unsetenv(variable);
    EXPECT_THAT([] { Window({}); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("no display")));
}

} // namespace
