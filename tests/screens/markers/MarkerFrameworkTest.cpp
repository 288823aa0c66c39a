/*
 * Exercises the marker framework in a running scene, then checks two pieces of geometry without
 * one. The scene tests attach providers whose visibility is set by hand, let frames run, and look
 * at which widgets are active, where they sit and what was logged. Active and visible differ here:
 * a widget told to go stops being visible at once but stays active until it has shrunk. The
 * pointer and grid tests instead call the code directly with tables of input and expected result.
 */
#include "engine/scene/Scene.h"
#include "screens/markers/AreaGrid.h"
#include "screens/markers/MarkerCanvas.h"
#include "screens/markers/kinds/HealthMarkers.h"
#include "screens/markers/kinds/PointerMarker.h"
#include "support/game/GameTest.h"

namespace {

// W picks the widget and D the data type, so mismatched pairs can be built on purpose to provoke
// errors.
template <typename W, typename D = BreakableObjectMarkerData>
struct Switchable : MarkerProviderOf<W, D> {
    bool GetVisibility() const override {
        // Checked before IsOn, so a throwing provider fails whatever its switch says.
        if (Throws)
            throw std::runtime_error("Out of order");
        return IsOn;
    }

    bool IsOn = true;
    bool Throws = false;
};

struct WidgetWithoutTemplate : MarkerWidget {};

// Widgets are looked up through the scene, not through their providers, so a test can still see
// one whose provider is disabled or destroyed.
class MarkerFrameworkTest : public GameTest {
protected:
    using Widget = BreakableObjectMarkerWidget;

    void SetUp() override {
        GameTest::SetUp();
        BootCamp();
    }

    // Each call creates a new object, so several providers in one test never share a position or a
    // lifetime. The scene owns the result.
    template <typename P = Switchable<Widget>>
    static P& Add() {
        return Scene::CreateObject("Provider").AddComponent<P>();
    }

    static std::vector<Widget*> Active() { return Scene::FindAll<Widget>(); }
    void AwaitPass() { RunFrames(10); }
};

TEST_F(MarkerFrameworkTest, AWidgetIsReusedOnlyOnceItHasShrunk) {
    auto& provider = Add();
    AwaitPass();
    ASSERT_EQ(Active().size(), 1u);
    Widget* first = Active()[0];

    provider.SetEnabled(false);
    provider.SetEnabled(true);
    // Asks for a widget straight away, while the first is still shrinking, so a second has to be
    // taken and two are active.
    provider.UpdateProvider();
    EXPECT_FALSE(first->Visible());
    EXPECT_EQ(Active().size(), 2u);

    provider.IsOn = false;
    RunSeconds(1);
    EXPECT_TRUE(Active().empty());
    provider.IsOn = true;
    AwaitPass();
    // Comparing pointers shows that the first widget itself came back, not a new one.
    EXPECT_EQ(Active(), std::vector{first});
}

TEST_F(MarkerFrameworkTest, AWidgetShrinksWhereItsDestroyedProviderWas) {
    auto& provider = Add();
    provider.Object().SetPosition({4, 0, 0});
    RunSeconds(2);
    const Widget& widget = *Active().at(0);
    const float x = widget.Object().LocalPosition().x;
    EXPECT_GT(x, 100);

    // The widget outlives this object, which is why the reference to it may still be used below.
    DestroyImmediately(provider.Object());
    RunFrames(2);
    EXPECT_FALSE(widget.Visible());
    EXPECT_NEAR(widget.Object().LocalPosition().x, x, 1);
    EXPECT_TRUE(RunUntil([] { return Active().empty(); }, 1));
}

TEST_F(MarkerFrameworkTest, FaultyProvidersAreLoggedAndTheOthersStillServed) {
    // Faulty providers come first and the sound one last, so an error that ended the pass early
    // would leave the sound one without a widget.
    Add().Throws = true;
    Add<Switchable<WidgetWithoutTemplate>>();
    Add<Switchable<Widget, MarkerData>>();
    const auto& unattached = Add<UnitMarkerProvider>();
    const auto& sound = Add();
    AwaitPass();

    EXPECT_TRUE(sound.Visible());
    EXPECT_FALSE(unattached.Visible());
    const std::string errors = testing::PrintToString(log.TakeErrors());
    for (const char* expected : {"Out of order", "has no template", "finds nothing to mark",
                                 "can not handle passed data of type: MarkerData"})
        EXPECT_NE(errors.find(expected), std::string::npos) << expected;
}

TEST_F(MarkerFrameworkTest, ASecondCanvasDestroysItself) {
    const MarkerCanvas* first = MarkerCanvas::Instance();
    // A Ref turns false once its object is destroyed, where a plain pointer would dangle.
    const Ref<MarkerCanvas> second = &Add<MarkerCanvas>();
    RunFrames();
    EXPECT_FALSE(second);
    EXPECT_EQ(MarkerCanvas::Instance(), first);
}

TEST(PointerMarkerTest, APointerSitsOnItsTargetOrAtTheEdgeTowardsIt) {
    // Results are measured from the canvas centre. With a 2000 by 1000 canvas and a margin of 50
    // the limits are 950 and 450. The far target lies at (8000, 2000), so scaling by 950/8000
    // gives (950, 237.5) and keeps its direction. Behind the camera, (0, 200) is mirrored and
    // pushed out to (0, -450).
    const struct {
        const char* Target;
        glm::vec3 Viewport;
        glm::vec2 Expected;
    } cases[] = {
        {"in view", {0.75f, 0.25f, 5}, {500, -250}},
        {"on the border", {1, 0.5f, 5}, {950, 0}},
        {"exactly to the right", {3, 0.5f, 5}, {950, 0}},
        {"exactly to the left", {-3, 0.5f, 5}, {-950, 0}},
        {"straight above", {0.5f, 2, 5}, {0, 450}},
        {"far to the upper right", {4.5f, 2.5f, 5}, {950, 237.5f}},
        {"behind the camera", {0.5f, 0.7f, -5}, {0, -450}},
    };
    for (const auto& [target, viewport, expected] : cases)
        EXPECT_LT(glm::distance(PointerMarkerWidget::PlaceOnCanvas(viewport, {2000, 1000}, 50), expected),
                  0.01f)
            << target;
}

TEST(AreaGridTest, TheFirstAreaAddedOnTheBoxIsFoundWhereverItLies) {
    struct Bar {};
    struct Pin {};
    AreaGrid grid;
    grid.Clear({{0, 0}, {1600, 900}});
    std::vector<Box> areas{{{1700, 100}, {1800, 200}},   // a bar beyond the right edge
                           {{100, 100}, {900, 800}},     // a pin over many cells
                           {{150, 150}, {200, 200}},     // a bar on that pin
                           {{-300, -300}, {-100, -100}}, // a pin beyond the lower left corner
                           {{1000, 500}, {1100, 600}}};
    // Then enough bars in a row for them to be sorted into the grid.
    for (int i = 0; i < 40; ++i)
        areas.push_back(Box::FromCorner({1400 + 4 * i, 850}, {10, 10}));
    const size_t bar = grid.KindOf(typeid(Bar));
    const size_t pin = grid.KindOf(typeid(Pin));
    // Areas 1 and 3 become pins, all others bars. The order of adding matters, as the earliest
    // match wins.
    for (size_t i = 0; i < areas.size(); ++i)
        grid.Add(areas[i], i < 5 && i % 2 ? pin : bar);

    // Passed names a kind the search ignores, and nullopt ignores none. Expected is an index into
    // areas: at x 1405 the bars starting at 1400 and 1404 both match, and the earlier, index 5, is
    // returned.
    const struct {
        const char* What;
        Box Searched;
        std::optional<size_t> Passed;
        int Expected; // -1 for none
    } cases[] = {
        {"on a pin and the bar on it", {{160, 160}, {170, 170}}, std::nullopt, 1},
        {"there, passing over pins", {{160, 160}, {170, 170}}, pin, 2},
        {"there, passing over bars", {{160, 160}, {170, 170}}, bar, 1},
        {"far beyond the right edge", {{1750, 150}, {1760, 160}}, std::nullopt, 0},
        {"beyond the corner", {{-250, -250}, {-240, -240}}, std::nullopt, 3},
        {"touching one only along an edge", {{1100, 500}, {1200, 600}}, std::nullopt, -1},
        {"across the whole screen", {{-1000, -1000}, {3000, 3000}}, bar, 1},
        {"along both bars, the later first", {{150, 150}, {1800, 200}}, pin, 0},
        {"in the open", {{1200, 700}, {1300, 800}}, std::nullopt, -1},
        {"on the row of bars", {{1405, 855}, {1406, 856}}, std::nullopt, 5},
        {"there, passing over bars", {{1405, 855}, {1406, 856}}, bar, -1},
        {"beside the row", {{1390, 840}, {1400, 850}}, std::nullopt, -1},
    };
    for (const auto& [what, searched, passed, expected] : cases) {
        const Box* hit = grid.FirstHit(searched, passed);
        // A miss is turned into an empty Box, which equals none of the areas, so hits and misses
        // share one comparison.
        EXPECT_EQ(hit ? *hit : Box{}, expected < 0 ? Box{} : areas[expected]) << what;
    }

    // Added after the searches that sorted the bars.
    const Box late = Box::FromCorner({1200, 700}, {10, 10});
    grid.Add(late, bar);
    // The same region gave no hit in the table above, so only the late bar can be found.
    const Box* hit = grid.FirstHit({{1200, 700}, {1300, 800}}, pin);
    EXPECT_EQ(hit ? *hit : Box{}, late) << "added late";

    // The region searched next overlaps the large pin added earlier, so a null result shows that
    // Clear drops the old areas.
    grid.Clear({{0, 0}, {800, 600}});
    EXPECT_EQ(grid.FirstHit({{100, 100}, {900, 800}}, std::nullopt), nullptr);
}

} // namespace
