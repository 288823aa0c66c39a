/*
 * Places interface widgets from JSON, drives them through their methods or a simulated mouse, lets
 * time run and checks what is on screen. In that JSON a value such as "#Fill" refers to an object
 * by name, and templates come from prefabs or from a Provide call made beforehand. Many checks
 * fall in the middle of an animation as well as after it, so the run times are tied to the
 * durations passed in. The picture cases also write a small PNG into the first resource folder,
 * which the loaders then read.
 */
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/render/Bitmap.h"
#include "engine/resources/Resources.h"
#include "support/game/UiTest.h"
#include "ui/bars/BarWidget.h"
#include "ui/bars/Counters.h"
#include "ui/bars/GUIBar.h"
#include "ui/bars/GUICollectingAnimator.h"
#include "ui/images/RawImageLoader.h"
#include "ui/images/SpritesDatabase.h"
#include "ui/widgets/ButtonWidgets.h"
#include "ui/widgets/CostWidget.h"
#include "ui/widgets/SlotItemAligner.h"
#include "ui/widgets/TabWindowController.h"
#include "ui/widgets/TextClone.h"

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::FloatEq;
using testing::Gt;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Lt;
using testing::Not;
using testing::Pair;
using testing::SizeIs;

namespace {

class Widgets : public UiTest {
protected:
    // The front fill and the one behind it.
    static std::pair<float, float> Fills(const Component& bar) {
        // The bar must have children named Fill and Lag; the order of the pair is what the
        // matchers below rely on.
        return {Part<Image>(bar, "Fill").FillAmount(), Part<Image>(bar, "Lag").FillAmount()};
    }

    static float Distance(const SceneObject& a, const SceneObject& b) {
        return glm::distance(a.Position(), b.Position());
    }
};

TEST_F(Widgets, ABarShowsALossAtOnceAndFillsUpToAGain) {
    auto& bar = Place<GUIBar>(R"({"template": "Prefabs/UI/Kit/Bar",
        "components": {"GUIBar": {"background": "#", "tint": "#Lag", "foreground": "#Fill"}}})");
    bar.FillImmediate(0.8f);
    bar.FillAnimated(0.4f, 1);
    RunSeconds(0.5);
    // After a loss the front fill is at its new value at once, while the one behind is still on
    // its way from 0.8 to 0.4.
    EXPECT_THAT(Fills(bar), Pair(0.4f, AllOf(Gt(0.4f), Lt(0.8f))));

    // For a gain the roles swap: the back fill jumps to 0.5 and the front one follows. With a
    // delay of 0.5 s it has not moved at 0.45 s, and by 1.55 s the delay and the 1 s of filling
    // are both over.
    bar.FillAnimated(0.5f, 1, 0.5f);
    RunSeconds(0.45);
    EXPECT_THAT(Fills(bar), Pair(FloatEq(0.4f), 0.5f));
    RunSeconds(1.1);
    EXPECT_THAT(Fills(bar), Pair(FloatEq(0.5f), 0.5f));
}

TEST_F(Widgets, RepeatingAValueDoesNotHoldUpTheLaggingFill) {
    auto& bar = Place<BarWidget>(R"({"template": "Prefabs/UI/Kit/Bar",
        "components": {"BarWidget": {"_FillImage": "#Fill", "_FillLerpedImage": "#Lag"}}})");
    bar.Display(0.9f, false);
    bar.Display(0.1f, true);
    RunSeconds(0.5);
    EXPECT_THAT(Fills(bar), Pair(0.1f, AllOf(Gt(0.1f), Lt(0.9f))));
    // Showing the same value again must not restart the catch-up. It is over 1.05 s after the
    // first animated call; a restart would leave it 0.55 s along, and at 0.5 s above it was still
    // visibly behind.
    bar.Display(0.1f, true);
    RunSeconds(0.55);
    EXPECT_THAT(Fills(bar), Pair(0.1f, FloatEq(0.1f)));
}

TEST_F(Widgets, ACounterWaitsCountsAndCanBeStoppedHalfWay) {
    auto& counter = Place<GUIValueLabel>(R"({"label": "", "components": {"GUIValueLabel":
        {"label": "#", "textFormat": "{0} XP", "curve": [[0, 0], [1, 1]]}}})");
    counter.DisplayImmediate(7);
    // Counts from 10 to 0 in 1 s after waiting 1 s. Until the wait is over the old 7 stays, and at
    // 1.5 s the straight curve is half way, at 5.
    counter.DisplayAnimated(10, 0, 1, 1);
    RunSeconds(0.9);
    EXPECT_EQ(TextOf(counter), "7 XP");
    RunSeconds(0.6);
    // Disabling the component freezes the count, so another second changes nothing.
    counter.SetEnabled(false);
    RunSeconds(1);
    EXPECT_EQ(TextOf(counter), "5 XP");

    counter.SetEnabled(true);
    // A short count over a wide range has to finish on exactly 1000, not on the last value worked
    // out along the way.
    counter.DisplayAnimated(5, 1000, 0.11f);
    RunSeconds(0.2);
    EXPECT_EQ(TextOf(counter), "1000 XP");
}

TEST_F(Widgets, APriceUsesAsManyLabelsAsItNeedsAndEachCanCount) {
    // Registered under a name so that both children of the cost widget can be built from it.
    Provide("Price", R"({"label": "", "children": [{"name": "Icon", "image": {}}],
                         "components": {"GUIIconedLabel": {"icon": "#Icon", "label": "#"}}})");
    auto& cost = Place<CostWidget>(R"({"components": {"CostWidget": {"PriceWidgets": ["#A", "#B"]}},
        "children": [{"name": "A", "template": "Price"}, {"name": "B", "template": "Price"}]})");
    cost.SetCost(std::vector<PriceWidgetData>{{"1"}});
    // One price needs one label, so the spare one is switched off.
    EXPECT_FALSE(Node(cost, "B").IsActive());
    // With three prices for two labels the third has no place, but B still receives the second.
    cost.SetCost(std::vector<PriceWidgetData>{{"1"}, {"2"}, {"3"}});
    auto& second = Part<GUIIconedLabel>(cost, "B");
    EXPECT_EQ(TextOf(second), "2");

    second.AnimateCount(0, 4, 1);
    // The starting value is shown at once, before any frame has run.
    EXPECT_EQ(TextOf(second), "0");
    RunSeconds(0.5);
    EXPECT_EQ(TextOf(second), "2");
    RunSeconds(0.6);
    EXPECT_EQ(TextOf(second), "4");
}

TEST_F(Widgets, ACollectedCopyFliesFromThePointToTheTargetAndReportsOnce) {
    auto& animator =
        Place<GUICollectingAnimator>(R"({"components": {"GUICollectingAnimator": {}}, "children": [
        {"name": "Spark", "rect": {"Size": [20, 20]}}, {"name": "Target", "rect": {"Size": [50, 50], "Pos": [300, 200]}}]})");
    SceneObject& target = Node(animator, "Target");
    std::vector<float> misses;
    // The distance is measured inside the event, because the copy is gone by the time the run
    // ends.
    animator.onFinishSequence.Subscribe(
        &animator, [&](UiRect& copy) { misses.push_back(Distance(copy.Object(), target)); });
    animator.Animate(Part<UiRect>(animator, "Spark"), {100, 150}, UiRect::Of(target), 1, 2, 0.5f);
    // The copy is already a child of the target, yet it starts at the given point rather than at
    // the target's place.
    EXPECT_LT(glm::distance(target.Children().at(0)->Position(), {100, 150, 0}), 1);
    RunSeconds(2);
    // Exactly one entry means a single report, made when the copy had arrived.
    EXPECT_THAT(misses, ElementsAre(Lt(1)));
    EXPECT_THAT(target.Children(), IsEmpty());
}

TEST_F(Widgets, TabsStartOnTheDefaultAndFollowClicks) {
    // Button A is moved 300 away so that it does not lie under B and a click reaches the intended
    // one.
    auto& tabs = Place<TabWindowController>(R"({"components": {"TabWindowController": {"entries": [
            {"button": "#A", "content": "#PageA"}, {"button": "#B", "content": "#PageB", "isDefault": true}]}},
        "children": [{"name": "A", "template": "Prefabs/UI/Kit/Button", "rect": {"Pos": [0, 300]}},
                     {"name": "B", "template": "Prefabs/UI/Kit/Button"}, {"name": "PageA"}, {"name": "PageB"}]})");
    const auto shown = [&] {
        return std::pair(Node(tabs, "PageA").IsActive(), Node(tabs, "PageB").IsActive());
    };
    // The default is the second entry, which shows that the first is not simply taken.
    EXPECT_THAT(shown(), Pair(false, true));
    mouse.Click(Node(tabs, "A"));
    EXPECT_THAT(shown(), Pair(true, false));
    EXPECT_EQ(Part<Image>(tabs, "A").GetColor(), Color::Yellow);
}

TEST_F(Widgets, SliderTextsRoundHalvesToEvenAndNeverPad) {
    auto& slider =
        Place<Slider>(R"({"template": "Prefabs/UI/Kit/Slider", "components": {"Slider": {"Max": 20}},
        "name": "Slider", "children": [
        {"name": "Value", "label": "", "components": {"SliderValueText": {"Slider": "#Slider", "Round": 1}}},
        {"name": "Count", "label": "", "components": {"GUISliderLabel": {"slider": "#Slider", "label": "#", "format": true}}}]})");
    // To one decimal, 0.25 is a tie between 2 and 3 tenths and goes to the even 2, and 0.35 goes
    // to the even 4. 10.01 becomes "10" without a trailing zero. The first pair spells out its
    // type so that the list's type can be deduced.
    for (const auto& [value, text] : {std::pair{0.25f, "0.2"}, {0.35f, "0.4"}, {10.01f, "10"}}) {
        slider.SetValue(value);
        EXPECT_EQ(Part<Label>(slider, "Value").Text(), text);
    }
    EXPECT_EQ(Part<Label>(slider, "Count").Text(), "Count: 10");
}

TEST_F(Widgets, APressShrinksTheElementAndAClickSwitchesItsTarget) {
    auto& press = Place<PointerAnimations>(R"({"rect": {"Size": [200, 200]}, "image": {},
        "components": {"Button": {"Feedback": false}, "PointerAnimations": {}, "ActivateObjectButtonTemp": {"TargetObject": "#Lamp"}},
        "children": [{"name": "Lamp"}]})");
    mouse.Press(press);
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(press.Object().LocalScale().x, 0.95f);
    // Press and release on the same element make a click, so besides restoring the scale this
    // switches off the lamp, which started active.
    mouse.Release();
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(press.Object().LocalScale().x, 1);
    EXPECT_FALSE(Node(press, "Lamp").IsActive());
}

TEST_F(Widgets, ItemsKeepToTheirSlotsOrToThoseThatOverrideThem) {
    // The aligner has one slot for two children. Item takes the slot's place and, because of
    // _setSize, its 80 by 60; Spare has no slot and stays at the root's position.
    SceneObject& root = Place(R"({"children": [
        {"name": "Slot", "rect": {"Size": [80, 60], "Pos": [200, 0]}}, {"name": "Other", "rect": {"Size": [9, 9], "Pos": [0, 90]}},
        {"components": {"SlotItemAligner": {"_slots": ["#Slot"], "_setSize": true}},
         "children": [{"name": "Item", "rect": {"Size": [5, 5]}}, {"name": "Spare", "rect": {"Size": [5, 5]}}]}]})");
    auto& aligner = *root.GetComponentInChildren<SlotItemAligner>();
    SceneObject& item = Node(aligner, "Item");
    EXPECT_EQ(UiRect::Of(item).Size(), glm::vec2(80, 60));
    EXPECT_LT(Distance(Node(aligner, "Spare"), root), 1);

    aligner.OverrideSlots({root.FindChild("Other")});
    EXPECT_LT(Distance(item, *root.FindChild("Other")), 1);
    // An empty list ends the override and brings back the slots from the JSON.
    aligner.OverrideSlots({});
    EXPECT_LT(Distance(item, *root.FindChild("Slot")), 1);
}

TEST_F(Widgets, AClonedTextIsDrawnElsewhereForAsLongAsItsSourceIs) {
    // The clone finds its new parent by this tag, which must match _textCanvasCustomTag.
    SceneObject& layer = Place(R"({"components": {"Tag": {"Tags": ["Texts"]}}})");
    auto& source = Place<Label>(R"({"rect": {"Size": [300, 80]}, "children": [
        {"label": "One", "components": {"TextClone": {"_text": "#", "_textCanvasCustomTag": "Texts"}}}]})");
    // Text and position change after the source was placed, and the position through its parent,
    // so the copy has to follow world coordinates and not just local ones.
    source.SetText("Two");
    source.Object().Parent()->SetPosition({50, 60, 0});
    RunFrames(3);
    ASSERT_THAT(layer.Children(), SizeIs(1));
    // Held as a Ref because it turns false once the label is destroyed, which the last check uses.
    const Ref<Label> copy = layer.GetComponentInChildren<Label>();
    EXPECT_EQ(copy->Text(), "Two");
    EXPECT_EQ(copy->Rect().Size(), glm::vec2(300, 80));
    EXPECT_LT(Distance(copy->Object(), source.Object()), 1);
    // The source label is disabled in favour of the copy, otherwise the text would be drawn twice.
    EXPECT_TRUE(copy->IsActiveAndEnabled() && !source.IsEnabled());

    source.Object().SetActive(false);
    // No frame runs in between: hiding the source hides the copy immediately.
    EXPECT_FALSE(copy->IsActiveAndEnabled());
    Destroy(source.Object());
    RunFrames(2);
    EXPECT_FALSE(copy);
}

TEST_F(Widgets, SpritesAreFoundInTheAtlasesFirstAndInTheListInAnyCase) {
    auto& sprites = Place<SpritesDatabase>(R"({"components": {"SpritesDatabase":
        {"_defaultSprite": "Question", "_atlases": ["Sprites/Items"], "Sprites": ["Coin", "Heart"]}}})");
    // Coin is in the atlas and in the list, and the atlas one is returned.
    EXPECT_EQ(sprites.GetSprite("Coin"), SpriteAtlas::LoadSprite("Sprites/Items:Coin"));
    EXPECT_EQ(sprites.GetSprite("hEART")->Name(), "Heart");
    // An unknown name gets the default sprite and is the one lookup here that logs an error.
    EXPECT_EQ(sprites.GetSprite("Nothing")->Name(), "Question");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Can't find sprite with name: 'Nothing'"));
}

class Pictures : public UiTest {
protected:
    static constexpr Bitmap::Pixel Red{255, 0, 0, 255};

    void SetUp() override {
        UiTest::SetUp();
        Bitmap picture({3, 2}, {0, 0, 255, 255});
        // One red pixel in a corner of a blue picture reveals a flip: upside down it would be at
        // (2, 1), mirrored at (0, 0).
        picture.At(2, 0) = Red;
        picture.WritePng(Resources::Folders().front() / "Map.png");
    }

    // Returns without waiting for the picture, so callers run frames themselves when they expect
    // it later.
    Image& Load(std::string_view name) {
        return *Spawn(fmt::format(
                          R"({{"image": {{}}, "components": {{"RawImageLoader": {{"_assetName": "{}"}}}}}})",
                          name))
                    .GetComponent<Image>();
    }
};

TEST_F(Pictures, ArriveAFrameLaterTheRightWayUp) {
    const Image& image = Load("Map.png");
    Color tintWhenLoaded;
    // Records the tint at the moment of the event, to show that the image is already white when
    // listeners hear of it.
    image.Object().GetComponent<RawImageLoader>()->OnImageLoaded.Subscribe(
        gui.Get(), [&] { tintWhenLoaded = image.GetColor(); });
    EXPECT_EQ(image.GetColor(), Color::Black);
    RunFrames(2);
    ASSERT_TRUE(image.GetSprite());
    // Painting at the picture's own 3 by 2 size keeps pixels one to one, so the red one can be
    // compared exactly.
    EXPECT_EQ(image.GetSprite()->Paint({3, 2}).At(2, 0), Red);
    EXPECT_EQ(tintWhenLoaded, Color::White);
}

TEST_F(Pictures, ThatWerePreloadedAreThereAtOnce) {
    // The missing name comes first to show that it is logged and does not keep the next one from
    // loading.
    Spawn(R"({"components": {"TexturePreloader": {"_assetNames": ["Lost.png", "Map.png"]}}})");
    RunFrames(4);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Lost.png")));
    const Image& image = Load("Map.png");
    EXPECT_TRUE(image.GetSprite());
    EXPECT_EQ(image.GetColor(), Color::White);
}

TEST_F(Pictures, ThatCannotBeReadAreLoggedAndLeaveTheImageDark) {
    // This is the picture that loads when named "Map.png"; given with its folder in front, it is
    // refused.
    const std::string outside = Resources::Folders().front() / "Map.png";
    for (const std::string& name : {std::string("Sprites/UI.json"), outside}) {
        const Image& image = Load(name);
        RunFrames(2);
        EXPECT_THAT(log.TakeErrors(), AllOf(Not(IsEmpty()), Each(HasSubstr(name))));
        EXPECT_EQ(image.GetColor(), Color::Black);
    }
}

} // namespace
