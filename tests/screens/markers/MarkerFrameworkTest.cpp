#include "engine/scene/Scene.h"
#include "screens/markers/MarkerCanvas.h"
#include "screens/markers/kinds/HealthMarkers.h"
#include "screens/markers/kinds/PointerMarker.h"
#include "support/game/GameTest.h"

namespace {

template <typename W, typename D = BreakableObjectMarkerData>
struct Switchable : MarkerProviderOf<W, D> {
    bool GetVisibility() const override {
        if (Throws)
            throw std::runtime_error("Out of order");
        return IsOn;
    }

    bool IsOn = true;
    bool Throws = false;
};

struct WidgetWithoutTemplate : MarkerWidget {};

class MarkerFrameworkTest : public GameTest {
protected:
    using Widget = BreakableObjectMarkerWidget;

    void SetUp() override {
        GameTest::SetUp();
        BootCamp();
    }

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
    provider.UpdateProvider();
    EXPECT_FALSE(first->Visible());
    EXPECT_EQ(Active().size(), 2u);

    provider.IsOn = false;
    RunSeconds(1);
    EXPECT_TRUE(Active().empty());
    provider.IsOn = true;
    AwaitPass();
    EXPECT_EQ(Active(), std::vector{first});
}

TEST_F(MarkerFrameworkTest, AWidgetShrinksWhereItsDestroyedProviderWas) {
    auto& provider = Add();
    provider.Object().SetPosition({4, 0, 0});
    RunSeconds(2);
    const Widget& widget = *Active().at(0);
    const float x = widget.Object().LocalPosition().x;
    EXPECT_GT(x, 100);

    DestroyImmediately(provider.Object());
    RunFrames(2);
    EXPECT_FALSE(widget.Visible());
    EXPECT_NEAR(widget.Object().LocalPosition().x, x, 1);
    EXPECT_TRUE(RunUntil([] { return Active().empty(); }, 1));
}

TEST_F(MarkerFrameworkTest, FaultyProvidersAreLoggedAndTheOthersStillServed) {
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
    const Ref<MarkerCanvas> second = &Add<MarkerCanvas>();
    RunFrames();
    EXPECT_FALSE(second);
    EXPECT_EQ(MarkerCanvas::Instance(), first);
}

TEST(PointerMarkerTest, APointerSitsOnItsTargetOrAtTheEdgeTowardsIt) {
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

} // namespace
