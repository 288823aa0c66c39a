/*
 * Runs the tween handlers on a widget, a renderer, a camera and plain scene objects, and compares
 * the animated properties at chosen moments. Each handler wraps one target; starting another
 * animation on it takes the place of the one running. Checks are made part way as well as at the
 * end, since the value in between shows the ease, the loop and the path taken.
 */
#include "engine/canvas/AlphaGroup.h"
#include "engine/canvas/UiRect.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "support/engine/EngineTest.h"
#include "ui/tween/TweenColorizer.h"
#include "ui/tween/TweenPropertyHandlers.h"
#include "ui/tween/TweenTransformer.h"

namespace {

class TweenHandlersTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // An eighth of a second is exact in binary, so frame times add up without error and many
        // results can be compared with EXPECT_EQ.
        clock->SetFrameSeconds(0.125);
        widget = &Spawn(R"({"rect": {"Size": [10, 10]}, "image": {}, "components": {"AlphaGroup": {}}})");
        image = widget->GetComponent<Image>();
    }

    Ref<SceneObject> widget;
    Ref<Image> image;
};

TEST_F(TweenHandlersTest, ABlinkStartsAtOnceAndKeepsItsOwnEase) {
    AlphaGroup& group = *widget->GetComponent<AlphaGroup>();
    TweenCanvasFader fader(group);
    fader.Transit(0, 10, Ease::Linear);
    // Replaces the 10 s fade and sets 0.25 at once. It rises for 1 s and falls for 2, so at 2 s it
    // is half way down, at 0.5; the later SetEase must not bend that.
    fader.Blink(0.25f, 0.75f, 1, 2);
    fader.SetEase(Ease::OutExpo);
    EXPECT_EQ(group.Alpha(), 0.25f);
    RunSeconds(2);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.5f);
    RunSeconds(2);
    EXPECT_EQ(group.Alpha(), 0.25f);
    EXPECT_FALSE(fader.IsRunning());
}

TEST_F(TweenHandlersTest, TheLoopGoesToWhatIsRunningNotToAnOldSequence) {
    TweenTransformer transformer(*widget);
    transformer.ScaleInOut(1, 2, 1, 1);
    transformer.Scale(0, 4, 1, Ease::Linear);
    // Applies to the running Scale, not to the ScaleInOut it replaced. After 3.5 s the 1 s scaling
    // is half way through its fourth pass, at 2.
    transformer.EnableLoop();
    RunSeconds(3.5);
    EXPECT_EQ(widget->LocalScale(), glm::vec3(2));
    // The current pass may still finish, which takes the remaining half second.
    transformer.DisableLoop();
    RunSeconds(0.5);
    EXPECT_FALSE(transformer.IsRunning());
    transformer.Reset();
    EXPECT_EQ(widget->LocalScale(), glm::vec3(1));
}

TEST_F(TweenHandlersTest, ACircleGoesAllTheWayRoundAndABobComesBack) {
    SceneObject& object = Spawn(R"({"position": [1, 9, 2]})");
    TweenTransformer transformer(object);
    transformer.RotateVerticalCircle(false, 1, Ease::Linear);
    // A full turn ends in the orientation it began with, so it has to be checked part way, here
    // after a quarter.
    RunSeconds(0.25);
    EXPECT_NEAR(object.Forward().x, -1, 1e-4);
    transformer.Stop(true);
    transformer.RotateWheelCircle(true, 1, Ease::Linear);
    RunSeconds(0.5);
    EXPECT_NEAR(object.Up().y, -1, 1e-4);

    // Goes from height 0 to 3 and back in 2 s. The object's own height of 9 is given up, but its x
    // and z are kept.
    transformer.FloatLocalPosition(0, 3, 2);
    RunSeconds(1);
    EXPECT_EQ(object.LocalPosition(), glm::vec3(1, 3, 2));
    RunSeconds(1);
    EXPECT_EQ(object.LocalPosition(), glm::vec3(1, 0, 2));
}

TEST_F(TweenHandlersTest, ColoursSpareTheAlphaWhenToldAndOnlyAGraphicsAlphaStopsThem) {
    Renderer& renderer = *Spawn(R"({"components": {"ModelRenderer": {}}})").GetComponent<Renderer>();
    TweenMaterialColorizer material(renderer);
    TweenGraphicColorizer graphic(*image);
    for (TweenColorizer* colorizer : std::initializer_list<TweenColorizer*>{&material, &graphic}) {
        colorizer->SetAlpha(0.5f);
        // The final false leaves alpha alone: half way from red to blue is (0.5, 0, 0.5), with the
        // alpha of 0.5 set before.
        colorizer->Transit(Color::Red, Color::Blue, 1, Ease::Linear, false);
    }
    RunSeconds(0.5);
    EXPECT_EQ(image->GetColor(), (Color{0.5f, 0, 0.5f, 0.5f}));
    EXPECT_EQ(renderer.GetColor(), image->GetColor());

    material.SetAlpha(1);
    graphic.SetAlpha(1);
    EXPECT_TRUE(material.IsRunning());
    EXPECT_FALSE(graphic.IsRunning());
    graphic.Grayscale(1, 1, Ease::Linear);
    RunSeconds(0.25);
    EXPECT_EQ(image->Grey(), 0.25f);
}

TEST_F(TweenHandlersTest, FillsRectanglesAndCamerasAreAnimated) {
    UiRect& rect = *widget->GetComponent<UiRect>();
    Camera& camera = Spawn("{}").AddComponent<Camera>();
    // The handlers are temporaries that end with their statements, yet the animations they start
    // keep running. At 1.5 s the fill is at 1.5 / 2 = 0.75 and the rectangle is half way through
    // its second step, at (8, 2).
    TweenImageFiller(*image).Fill(0, 1, 2);
    TweenRectHandler(rect).MoveAnchored({{{8, 0}, 1, Ease::Linear}, {{8, 4}, 1, Ease::Linear}});
    TweenCameraHandler(camera).TransitFOV(20, 1, Ease::Linear);
    RunSeconds(1.5);
    EXPECT_EQ(image->FillAmount(), 0.75f);
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(8, 2));
    EXPECT_EQ(camera.FieldOfView, 20);
}

} // namespace
