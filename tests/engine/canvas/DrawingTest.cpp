/*
 * Builds small canvases from JSON, draws them into an offscreen window and checks the colours of
 * single pixels or of shares of a rectangle. Draw shows the nodes over a black image and calls
 * Redraw, which keeps a screenshot in _picture; At, Over and ShareOf read from that picture.
 * Places are looked up in the live scene while colours come from the last screenshot, so a test
 * must call Redraw after a change before it checks colours again. The last test takes no picture
 * and counts the painter's batches instead.
 */
#include "CanvasFixture.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/draw/CanvasPainter.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSystem.h"
#include "support/engine/Screenshots.h"

namespace {

constexpr glm::ivec3 Black{0, 0, 0};
constexpr glm::ivec3 White{255, 255, 255};
constexpr glm::ivec3 Red{255, 0, 0};

// Each channel may differ by up to 4 of 255, which leaves room for rounding when colours are
// blended.
MATCHER_P(IsAbout, color, "") {
    return glm::all(glm::lessThanEqual(glm::abs(arg - color), glm::ivec3(4)));
}

// Draws on black in a window of half the reference size.
class CanvasDrawing : public CanvasFixture {
protected:
    void Configure(EngineOptions& options) override {
        options.Window = WindowOptions{.Size = {960, 540}, .Offscreen = true};
    }

    // The base sets the screen to 1920 by 1080, so the smaller size has to be set after it. From
    // then on a canvas unit covers half a pixel: a node of 400 units spans 200 pixels.
    void SetUp() override {
        CanvasFixture::SetUp();
        RenderSystem::Instance().SetDrawsEveryFrame(false);
        Screen::SetSize({960, 540});
    }

    // The black image has no rect of its own, so it fills the canvas, and coming first it lies
    // beneath the given nodes. Tests that need to see the world or another canvas behind the
    // widgets call Show instead.
    void Draw(std::string_view nodes) {
        Show(fmt::format(R"({{"image": {{"Color": "Black"}}}}, {})", nodes));
        Redraw();
    }

    void Redraw() {
        _picture = TakeScreenshot(testing::UnitTest::GetInstance()->current_test_info()->name());
    }

    // The colour at a place in a node's rectangle.
    glm::ivec3 At(std::string_view name, glm::vec2 fractions = {0.5f, 0.5f}) const {
        // Fractions count from the bottom left corner and may leave the range 0 to 1 to read
        // beside the node: {0.5, 1.05} lies above the top edge by a twentieth of the height.
        const glm::ivec2 point = AreaOf(name).PointAt(fractions);
        return _picture.At(point.x, point.y);
    }

    // The colour where the camera sees a point of the world.
    glm::ivec3 Over(glm::vec3 point) const {
        // Needs a main camera in the scene, since the result of Main() is used at once.
        const glm::ivec2 pixel(Camera::Main()->WorldToScreenPoint(point));
        return _picture.At(pixel.x, pixel.y);
    }

    // How much of a node's rectangle has this colour.
    float ShareOf(std::string_view name, glm::ivec3 color) const {
        constexpr int steps = 100;
        int matches = 0;
        // Samples a grid of 100 by 100 points, with the remainder as the column and the quotient
        // as the row: i = 250 reads (0.50, 0.02). Fractions end at 0.99, so the right and top
        // edges themselves are not read. In a node narrower than 100 pixels some pixels count more
        // than once, which leaves the share about right.
        for (int i = 0; i < steps * steps; ++i)
            matches += testing::Value(At(name, glm::vec2(i % steps, i / steps) / 100.f), IsAbout(color));
        // The cast comes before the division, which would otherwise be one of integers and give 0
        // for any share below 1.
        return static_cast<float>(matches) / (steps * steps);
    }

private:
    Bitmap _picture;
};

TEST_F(CanvasDrawing, ImagesAreTintedFadedGreyedAndClipped) {
    Draw(R"({"rect": {"Size": [800, 200]}, "components": {"Row": {"Stretch": true}}, "children": [
        {"name": "Plain", "rect": {"Grow": 1}, "image": {"Color": "#ff0000"}},
        {"name": "Faded", "rect": {"Grow": 1}, "components": {"AlphaGroup": {"Alpha": 0.5}},
         "children": [{"image": {"Color": "White/0.5"}}]},
        {"name": "Grey", "rect": {"Grow": 1}, "image": {"Color": "#ff0000", "Grey": 1}},
        {"name": "Window", "rect": {"Grow": 1}, "components": {"Clipper": {}},
         "children": [{"rect": {"Size": 900}, "rotation": [0, 0, 30], "image": {}}]}]})");

    EXPECT_THAT(At("Plain"), IsAbout(Red));
    // The alpha of the colour and that of the group multiply: 0.5 * 0.5 * 255 is about 64 over
    // black.
    EXPECT_THAT(At("Faded"), IsAbout(glm::ivec3(64)));
    // Pure red turned fully grey keeps its weight in brightness, about 0.3 of 255, in all three
    // channels.
    EXPECT_THAT(At("Grey"), IsAbout(glm::ivec3(77)));
    // The child reaches at least 450 units from its centre in every direction, so even turned by
    // 30 degrees it covers the cell of at most 200 by 200. Unclipped, it would also whiten the
    // point above the cell that is read next.
    EXPECT_GT(ShareOf("Window", White), 0.99f);
    EXPECT_THAT(At("Window", {0.5f, 1.05f}), IsAbout(Black));
}

TEST_F(CanvasDrawing, AFilledImageShowsItsShareFromTheRightSide) {
    Draw(R"({"name": "Bar", "rect": {"Size": 400}, "image": {}})");
    const struct {
        FillDirection Direction;
        // The turning fills start at the top and use multiples of an eighth of a turn. On a square
        // these end at a corner or the middle of a side, so the share of the area equals the share
        // of the turn and one check serves all directions.
        float Amount;
        // A point that must be filled, to tell directions with equal shares apart. For
        // Anticlockwise 0.625 the point (0.6, 0.1) lies about 194 degrees round, within the 225
        // that are filled.
        glm::vec2 Filled;
    } cases[] = {
        {FillDirection::Right, 0.3f, {0.1f, 0.5f}},
        {FillDirection::Left, 0.3f, {0.9f, 0.5f}},
        {FillDirection::Up, 0.3f, {0.5f, 0.1f}},
        {FillDirection::Down, 0.3f, {0.5f, 0.9f}},
        {FillDirection::Clockwise, 0.125f, {0.6f, 0.9f}},
        {FillDirection::Clockwise, 0.75f, {0.1f, 0.1f}},
        {FillDirection::Anticlockwise, 0.5f, {0.1f, 0.5f}},
        {FillDirection::Anticlockwise, 0.625f, {0.6f, 0.1f}},
    };
    for (const auto& [direction, amount, filled] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", NameOf(direction), amount));
        Get<Image>("Bar").Fill = direction;
        Get<Image>("Bar").SetFillAmount(amount);
        Redraw();
        // The tolerance is two of the hundred columns or rows that ShareOf samples.
        EXPECT_NEAR(ShareOf("Bar", White), amount, 0.02);
        EXPECT_THAT(At("Bar", filled), IsAbout(White));
    }
}

TEST_F(CanvasDrawing, BordersAndAspectsSurviveStretching) {
    Provide("Sprites/Test", R"({"Frame": {"Border": 20, "Shapes": [
        {"Rect": [0, 0, 100, 100], "Stroke": "#ff0000", "StrokeWidth": 10}]}})");
    Draw(R"({"name": "Frame", "rect": {"Anchor": "Top", "Size": [1000, 200]}, "image": "Sprites/Test:Frame"},
            {"name": "Disc", "rect": {"Size": [400, 200]}, "image": {"Sprite": "Circle", "KeepAspect": true}})");

    // In a width of 1000 these points lie 5 and 15 units from the left edge, on the stroke and
    // just past it. Were the sprite stretched tenfold as a whole, the stroke would cover both.
    EXPECT_THAT(At("Frame", {0.005f, 0.5f}), IsAbout(Red));
    EXPECT_THAT(At("Frame", {0.015f, 0.5f}), IsAbout(White));
    // With its aspect kept, the disc is 200 across in an area of 400 by 200, a share of about
    // 0.39, and its softened rim loses a little of that. Stretched to an ellipse it would cover
    // about 0.79.
    EXPECT_NEAR(ShareOf("Disc", White), 0.38, 0.02);
}

TEST_F(CanvasDrawing, EveryScriptIsDrawnWithItsTintAndOutline) {
    Draw(R"({"name": "Text", "rect": {"Size": [600, 200]}, "label": {"Style": "Banner", "Color": "White"}})");
    for (const char* word : {"Oak", "Дуб", "かし", "참나무", "橡树"}) {
        SCOPED_TRACE(word);
        // The same word appears once plain and once in red, so the two colours should cover nearly
        // equal shares whatever the script.
        Get<Label>("Text").SetText(fmt::format("{0} <color=#ff0000>{0}</color>", word));
        Redraw();
        EXPECT_GT(ShareOf("Text", White), 0.02f);
        EXPECT_NEAR(ShareOf("Text", Red), ShareOf("Text", White), 0.01);
        EXPECT_GT(ShareOf("Text", Theme::Current().Ink.Rgb() * 255.f), 0.05f);
        EXPECT_GT(ShareOf("Text", Black), 0.5f);
    }
}

TEST_F(CanvasDrawing, AHeldButtonDarkens) {
    Draw(R"({"name": "Ok", "template": "Prefabs/UI/Kit/Button"})");
    const glm::ivec3 resting = At("Ok");
    mouse.Press(Node("Ok"));
    Redraw();
    EXPECT_LT(At("Ok").g, resting.g - 15);
    mouse.Release();
    Redraw();
    // The same pixel of the same scene is drawn again, so the colours must match exactly and need
    // no tolerance.
    EXPECT_EQ(At("Ok"), resting);
}

TEST_F(CanvasDrawing, SlidersAndListsShowWhereTheyStand) {
    Draw(R"({"name": "Volume", "template": "Prefabs/UI/Kit/Slider", "rect": "Top"},
            {"name": "List", "template": "Prefabs/UI/Kit/ScrollList", "rect": {"Size": 400},
             "overrides": {"Content": {"children": [
                {"rect": {"Size": [0, 400]}, "image": {}},
                {"rect": {"Size": [0, 400]}, "image": {"Color": "#ff0000"}}]}}})");
    // At the slider's centre, low red means that the fill has not reached it. A click at 0.9
    // carries the fill past the centre, and red rises above 200.
    EXPECT_LT(At("Volume").r, 100);
    EXPECT_THAT(At("List"), IsAbout(White));
    // The second image continues below the list's edge and would show here if it were not clipped.
    // After scrolling, the point above the list checks the same for the first image.
    EXPECT_THAT(At("List", {0.5f, -0.2f}), IsAbout(Black));

    mouse.Click(AreaOf("Volume").PointAt({0.9f, 0.5f}));
    mouse.TurnWheel(Node("List"), -10);
    Redraw();
    EXPECT_GT(At("Volume").r, 200);
    EXPECT_THAT(At("List"), IsAbout(Red));
    EXPECT_THAT(At("List", {0.5f, 1.2f}), IsAbout(Black));
}

TEST_F(CanvasDrawing, ModelsAppearAsIconsAndLiveInPanels) {
    Provide("Models/Berry", R"({"shapes": [{"ball": 1.2, "at": [0, 1, 0], "color": "#ff0000"}]})");
    Provide("Sprites/Test", R"({"Berry": {"Model": "Models/Berry"}})");
    Draw(R"({"name": "Icon", "rect": {"Anchor": "Left", "Size": 200}, "image": "Sprites/Test:Berry"},
            {"name": "View", "rect": {"Size": 400}, "components": {"ModelView": {"Model": "#Berry"}},
             "children": [{"name": "Berry", "model": "Models/Berry"}]})");
    for (const char* name : {"Icon", "View"}) {
        // Compares channels instead of expecting pure red, so shading on the ball does not matter.
        EXPECT_GT(At(name).r, At(name).g + 100) << name;
        EXPECT_THAT(At(name, {0.03f, 0.03f}), IsAbout(Black)) << name;
    }

    Node("Berry").SetActive(false);
    Redraw();
    EXPECT_THAT(At("View"), IsAbout(Black));
}

TEST_F(CanvasDrawing, ACamerasCanvasLiesUnderItsBlurAndUnderOverlays) {
    // Uses Show, because the black image that Draw adds would hide the canvas of the camera.
    Show(R"({"name": "Sharp", "rect": {"Size": 100}, "image": {"Color": "#ff0000"}})");
    Spawn(
        R"({"name": "Eye", "components": {"Camera": {"Background": "Black"}, "BlurEffect": {"Size": 8}}, "children": [
        {"components": {"Canvas": {"Mode": "Camera", "Camera": "#Eye", "SortOrder": 100}},
         "children": [{"rect": {"Anchor": [0, 0, 0.5, 1]}, "image": {}}]}]})");
    RunFrames();
    Redraw();

    EXPECT_GT(ShareOf("Sharp", Red), 0.99f);
    // This point is 350 units left of the white half's edge, too far in for the blur to darken it.
    EXPECT_THAT(At("Sharp", {-3, 2}), IsAbout(White));
    // The middle of the screen is the edge of the white half. Blurred, it lies between black and
    // white, where a sharp edge would give nearly 0 or 255.
    EXPECT_NEAR(At("Sharp", {0.5f, 2}).g, 128, 60);
}

TEST_F(CanvasDrawing, WidgetsLieOverTheWorldAndAreNeitherLitNorHiddenByIt) {
    Provide("Meshes/Slab", R"({"shapes": [{"box": [4, 0.1, 4], "color": "#0000ff", "shade": 0}]})");
    Spawn(R"({"tag": "MainCamera", "position": [0, 20, 0], "rotation": [90, 0, 0],
              "components": {"Camera": {"Orthographic": true, "OrthographicSize": 10}}})");
    Spawn(R"({"components": {"GroundRenderer": {"Size": 60, "Colors": ["#00cc00"], "Shade": 0}}})");
    Spawn(R"({"model": "Meshes/Slab", "position": [0, 18, 0]})");
    Light& sun = *Spawn(R"({"rotation": [80, 0, 0], "components": {"Light": {}}})").GetComponent<Light>();
    // The slab, just under the camera, reaches beyond the button. The veil lies over the ground.
    Show(R"({"name": "Button", "rect": {"Size": 100}, "image": {"Color": "#ff0000"}},
        {"name": "Veil", "rect": {"Anchor": [0, 0, 0.25, 1]}, "image": {"Color": "Black/0.5"}},
        {"name": "Text", "rect": {"Anchor": [0.75, 0.45, 0.95, 0.55]}, "label": {"Text": "Oak Дуб 橡树", "Color": "White"}})");
    Redraw();

    const glm::ivec3 ground = At("Veil", {1.2f, 0.5f});
    const glm::ivec3 slab = At("Button", {1.3f, 0.5f});
    EXPECT_GT(ground.g, ground.b + 100);
    EXPECT_GT(slab.b, slab.g + 100);
    // A black veil of alpha 0.5 leaves half of the ground's colour, read a little to the right of
    // the veil.
    EXPECT_THAT(At("Veil"), IsAbout(ground / 2));
    EXPECT_GT(ShareOf("Text", ground), 0.5f);

    sun.Intensity = 0.3f;
    Redraw();
    // The variable ground still holds the colour under the full sun, so this shows that dimming
    // the light reaches the picture. The checks after it then prove that widgets ignore the light.
    EXPECT_LT(At("Veil", {1.2f, 0.5f}).g, ground.g - 40);
    EXPECT_GT(ShareOf("Button", Red), 0.99f);
    EXPECT_GT(ShareOf("Text", White), 0.005f);
}

TEST_F(CanvasDrawing, AGladeAndADialogShareOnePicture) {
    Spawn(R"({"children": [
        {"tag": "MainCamera", "position": [4.5, 12, -9], "rotation": [50, 0, 0], "components": {"Camera": {}}},
        {"rotation": [50, 60, 0], "components": {"Light": {}}},
        {"components": {"GroundRenderer": {"Size": 60, "Colors": ["grassDark", "grass", "grassLight"]}}},
        {"model": "Meshes/Nature/AutumnOak", "position": [-2.5, 0, 3]},
        {"model": "Meshes/Nature/Pine", "position": [2, 0, 4]},
        {"model": "Meshes/Units/Wolf", "position": [-1, 0, -1.5], "rotation": [0, 120, 0]},
        {"position": [2, 0.5, -1.5], "components": {"ParticleSystem":
            {"Burst": 40, "Size": 0.5, "Area": [0.5, 0.5, 0.5], "Colors": ["#ff0000"]}}}]})");
    // The panel spans 1140 to 1860 across, which leaves the left of the picture to the glade. The
    // list's bottom margin of 340 keeps it clear of the slider and the button.
    Show(R"({"template": "Prefabs/UI/Kit/Panel", "rect": {"Size": [720, 900], "Pos": [540, 0]}, "children": [
        {"name": "List", "template": "Prefabs/UI/Kit/ScrollList", "rect": {"Margin": [50, 50, 50, 340]},
         "overrides": {"Content": {"children": [
            {"name": "Latin", "label": "The Holy Tree"}, {"name": "Cyrillic", "label": "Священное древо"},
            {"name": "Japanese", "label": "せいなる木"}, {"name": "Korean", "label": "신성한 나무"},
            {"name": "Chinese", "label": "神圣之树"}, {"rect": {"Size": [0, 500]}}]}}},
        {"name": "Volume", "template": "Prefabs/UI/Kit/Slider", "rect": {"Pos": [0, -190]}},
        {"name": "Ok", "template": "Prefabs/UI/Kit/Button", "rect": {"Pos": [0, -330]},
         "overrides": {"Label": {"label": "OK"}}}]})");
    Redraw();

    const auto isGreen = [](glm::ivec3 color) { return color.g > std::max(color.r, color.b) + 20; };
    EXPECT_TRUE(isGreen(Over({-1, 0, -3.5f}))) << "the grass";
    EXPECT_FALSE(isGreen(Over({-2.5f, 2.5f, 3}))) << "the autumn oak";
    EXPECT_FALSE(isGreen(Over({-1, 0.6f, -1.5f}))) << "the wolf";
    EXPECT_THAT(Over({2, 0.5f, -1.5f}), IsAbout(Red));
    EXPECT_TRUE(isGreen(At("Ok", {0.2f, 0.5f})));
    EXPECT_LT(At("Volume").r, 100);
    // Each label is compared with its own colour, which comes from its style. The threshold of
    // 0.002 asks for more than 20 of the 10000 samples.
    for (const char* script : {"Latin", "Cyrillic", "Japanese", "Korean", "Chinese"})
        EXPECT_GT(ShareOf(script, Get<Label>(script).GetColor().Rgb() * 255.f), 0.002f) << script;
}

TEST_F(CanvasDrawing, AWholeDialogIsOneDrawCall) {
    Show(R"({"template": "Prefabs/UI/Kit/Panel", "children": [
        {"template": "Prefabs/UI/Kit/Title", "overrides": {"Label": {"label": "Oak 橡树"}}},
        {"template": "Prefabs/UI/Kit/ScrollList", "overrides": {"Content": {"children": [
            {"template": "Prefabs/UI/Kit/Slider"}, {"template": "Prefabs/UI/Kit/Bar"}, {"label": "Дуб"}]}}},
        {"template": "Prefabs/UI/Kit/CloseButton"}]})");
    CanvasPainter painter;
    // Feeds the painter directly, without a screenshot. Images, clipped lists and text in several
    // scripts must all fall into one batch, so a widget that needs a batch of its own makes this
    // fail.
    CanvasSystem::VisitGraphics(
        *canvas->GetComponent<Canvas>(),
        [&](Graphic& graphic, const Appearance& appearance) { painter.Paint(graphic, appearance, nullptr); });
    EXPECT_EQ(painter.BatchCount(), 1);
}

} // namespace
