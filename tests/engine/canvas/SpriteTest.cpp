/*
 * Feeds the sprite atlas small JSON descriptions and checks what comes back. A description is
 * provided under a path first, then a sprite is fetched as path:name and painted into a bitmap
 * whose pixels are compared. Failures are read from the log.
 */
#include "engine/canvas/sprites/SpriteAtlas.h"
#include "engine/render/Bitmap.h"
#include "engine/resources/Resources.h"
#include "support/engine/EngineTest.h"

namespace {

using Pixel = Bitmap::Pixel;
using Sprites = EngineTest;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(Sprites, ShapesArePaintedFromTheTopLeftWithSmoothEdges) {
    Provide("Sprites/Test", R"({"Badge": {"Outline": 5, "OutlineColor": "#0000ff", "Shapes": [
        {"Rect": [10, 10, 60.5, 50], "Fill": "#ff0000", "Stroke": "Black", "StrokeWidth": 2},
        {"Rect": [0, 50, 100, 50], "Fill": "#00ff00", "Mode": "Inside"},
        {"Circle": [40, 30, 10], "Mode": "Cut"}]}})");
    const Bitmap picture = SpriteAtlas::LoadSprite("Sprites/Test:Badge")->Paint({100, 100});
    // Shapes count y downwards from the top while the bitmap's rows run upwards, so y is flipped:
    // at(20, 20) reads row 79.
    const auto at = [&](int x, int y) { return picture.At(x, 99 - y); };

    EXPECT_EQ(at(20, 20), Pixel(255, 0, 0, 255));
    EXPECT_EQ(at(10, 20), Pixel(0, 0, 0, 255));
    EXPECT_EQ(at(7, 20), Pixel(0, 0, 255, 255));
    // The rectangle ends at x = 70.5 and the outline reaches 5 further, to 75.5. That covers half
    // of pixel 75, and the colour is halved along with the alpha.
    EXPECT_EQ(at(75, 20), Pixel(0, 0, 128, 128));
    EXPECT_EQ(at(20, 55), Pixel(0, 255, 0, 255));
    EXPECT_EQ(at(20, 80), Pixel(0));
    EXPECT_EQ(at(40, 30), Pixel(0));
}

TEST_F(Sprites, AMissingOneIsLoggedOnceAndTheTemplateStillLoads) {
    Spawn(R"({"image": "Unicorn", "children": [{"image": "Unicorn"}]})");
    // An unknown name gives null here and adds nothing to the log, so the two Unicorns leave a
    // single error.
    EXPECT_EQ(SpriteAtlas::Load("Sprites/UI")->Find("Dragon"), nullptr);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Unicorn")));
}

TEST_F(Sprites, AnAtlasMayBorrowFromAnotherButNotFromItself) {
    Provide("Sprites/Test", R"({"Heal": "Heart", "Loop": "Sprites/Test:Loop"})");
    EXPECT_EQ(SpriteAtlas::LoadSprite("Sprites/Test:Heal"), SpriteAtlas::LoadSprite("Heart"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Loop")));
}

TEST_F(Sprites, TheWholeKitLoads) {
    const std::vector<std::string> paths = Resources::List("Prefabs/UI/Kit");
    // With an empty list the loop would pass without loading anything.
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths)
        Instantiate(*Resources::LoadTemplate(path));
    RunFrames();
}

} // namespace
