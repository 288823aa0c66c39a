/*
 * Checks the drag controller on a small screen with two items, Coin and Gem, and two baskets, A
 * and B. The simulated mouse drives the tokens, which pass the start and end of a drag on to the
 * controller; the controller finds the basket under the pointer and raises its own events. The
 * fixture writes each of these down as a line such as "begin Coin". Tests compare the whole list,
 * so a missing, doubled or misplaced event fails them, also when the screen is hidden or closed
 * during the drag.
 */
#include "engine/canvas/UiRect.h"
#include "engine/canvas/pointer/PointerHandlers.h"
#include "engine/scene/ComponentRegistry.h"
#include "support/game/UiTest.h"
#include "ui/drag/DragController.h"

using testing::ElementsAre;

namespace {

struct Token : Component, IDragItem, IDragHandler {
    // The child is what gets dragged, not the token itself, so the token keeps its place while a
    // copy of the picture moves.
    UiRect& DraggedRect() const override { return UiRect::Of(*Object().FindChild("Picture")); }
    void OnDragBegin(const PointerEvent&) override { OnBeginDrag.Raise(*this); }
    void OnDragEnd(const PointerEvent&) override { OnEndDrag.Raise(*this); }
};

// Has no behaviour: the interface alone makes it a target.
struct Basket : Component, IDragTarget {};

class Dragging : public UiTest {
protected:
    // A point near the corner, away from the tokens and baskets.
    static constexpr glm::vec2 Nowhere{20, 20};

    void RegisterComponents(ComponentRegistry& registry) override {
        UiTest::RegisterComponents(registry);
        registry.Add<Token>("Token");
        registry.Add<Basket>("Basket");
    }

    void SetUp() override {
        UiTest::SetUp();
        Provide("Token", R"({"rect": {"Size": [100, 100]}, "image": {}, "components": {"Token": {}},
                             "children": [{"name": "Picture", "rect": {}, "image": {"Hit": true}}]})");
        Provide("Basket",
                R"({"rect": {"Size": [200, 200]}, "image": {"Hit": true}, "components": {"Basket": {}}})");
        // The gui finds a screen's template under "Screens/" and the name of its type. Layer is
        // the last child and so lies in front of the tokens and baskets.
        Provide("Screens/DragController", R"({
            "components": {"DragController": {"itemParentRect": "#Layer"}},
            "children": [{"name": "Coin", "template": "Token", "rect": {"Pos": [-400, 0]}},
                         {"name": "Gem", "template": "Token", "rect": {"Pos": [-400, 200]}},
                         {"name": "A", "template": "Basket"},
                         {"name": "B", "template": "Basket", "rect": {"Pos": [400, 0]}},
                         {"name": "Layer", "rect": {}}]})");
        drag = gui->Show<DragController>();
        drag->Setup({&Part<Token>(*drag, "Coin"), &Part<Token>(*drag, "Gem")});
        // The recorder subscribes before a test adds listeners of its own, and those may hide the
        // screen.
        Listen(drag->onBeginDrag, "begin");
        Listen(drag->onInterruptDrag, "interrupt");
        Listen(drag->onFinishDrag, "finish");
        Listen(drag->onTargetChanged, "changed");
        Listen(drag->onTargetAquired, "acquired");
        Listen(drag->onTargetLost, "lost");
        RunFrames();
    }

    template <typename... Arguments>
    void Listen(Event<Arguments...>& event, std::string name) {
        // The gui owns the subscription, so it does not hang on the drag screen, which some tests
        // close.
        event.Subscribe(gui.Get(), [this, name](Arguments... arguments) {
            events.push_back((name + ... + NameOf(arguments)));
        });
    }

    // Positions leave no text, which keeps the lines independent of the layout.
    static std::string NameOf(glm::vec2) { return ""; }
    // Items and targets arrive as interfaces, so the cast goes across to the component to reach
    // the object's name. Coin, A and a position thus give "finish Coin A".
    static std::string NameOf(auto& widget) { return " " + dynamic_cast<Component&>(widget).Object().Name(); }

    SceneObject& At(std::string_view name) const { return Node(*drag, name); }

    Ref<DragController> drag;
    std::vector<std::string> events;
};

TEST_F(Dragging, ReportsEachTargetOnceAndInOrder) {
    mouse.PickUp(At("Coin"), At("A"));
    const Ref<UiRect> copy = drag->ItemClone();
    EXPECT_EQ(copy->Size(), glm::vec2(100));
    EXPECT_LT(glm::distance(copy->Object().Position(), At("A").Position()), 1);

    // Five frames at rest over A must not report the same target again.
    RunFrames(5);
    // Going straight from one basket to the other is a single change, not a loss followed by an
    // acquisition.
    mouse.MoveTo(At("B"));
    mouse.MoveTo(Nowhere);
    mouse.MoveTo(At("A"));
    mouse.Release();
    EXPECT_THAT(events, ElementsAre("begin Coin", "acquired A", "changed A B", "lost B", "acquired A",
                                    "finish Coin A"));
    EXPECT_FALSE(copy);
    EXPECT_FALSE(drag->IsDragging());
}

TEST_F(Dragging, ADropOnEmptySpaceIsAnInterruption) {
    mouse.PickUp(At("Coin"), At("A"));
    mouse.MoveTo(Nowhere);
    mouse.Release();
    // After Clear the controller no longer knows the items, so the second drag adds nothing to the
    // list.
    drag->Clear();
    mouse.Drag(At("Coin"), At("A"));
    EXPECT_THAT(events, ElementsAre("begin Coin", "acquired A", "lost A", "interrupt Coin"));
}

TEST_F(Dragging, AnotherItemCanNeitherBeginNorEndTheDrag) {
    mouse.PickUp(At("Coin"), At("A"));
    Token& gem = Part<Token>(*drag, "Gem");
    // Raised by hand, because one mouse cannot drag two items. While Coin is under way, neither
    // call may start a drag or finish the present one.
    gem.OnBeginDrag.Raise(gem);
    gem.OnEndDrag.Raise(gem);
    mouse.Release();
    EXPECT_THAT(events, ElementsAre("begin Coin", "acquired A", "finish Coin A"));
}

TEST_F(Dragging, HidingOrClosingTheScreenInterruptsIt) {
    // Closing comes last, since it destroys the screen that the pass before it only hides and that
    // Show brings back.
    for (const bool closes : {false, true}) {
        events.clear();
        gui->Show<DragController>();
        mouse.PickUp(At("Coin"), At("A"));
        const Ref<UiRect> copy = drag->ItemClone();
        closes ? gui->Close<DragController>() : gui->Hide<DragController>();
        // The drag is already over, so letting go must not report a second interruption.
        mouse.Release();
        EXPECT_THAT(events, ElementsAre("begin Coin", "acquired A", "lost A", "interrupt Coin")) << closes;
        EXPECT_FALSE(copy);
    }
}

TEST_F(Dragging, AListenerOfATargetMayHideTheScreen) {
    for (auto* event : {&drag->onTargetLost, &drag->onTargetAquired}) {
        events.clear();
        gui->Show<DragController>();
        // The listener of the first pass stays subscribed. In the second pass the screen is hidden
        // on "acquired", which raises "lost", whose listener then hides it once more. The list
        // must still come out the same.
        event->Subscribe(gui.Get(), [&](IDragTarget&, glm::vec2) { gui->Hide<DragController>(); });
        mouse.PickUp(At("Coin"), At("A"));
        mouse.MoveTo(Nowhere);
        mouse.Release();
        EXPECT_THAT(events, ElementsAre("begin Coin", "acquired A", "lost A", "interrupt Coin"));
    }
}

TEST_F(Dragging, AListenerOfTheDropMayHideTheScreen) {
    // The drop has been decided when the listener runs, so hiding the screen must not add an
    // interruption to it.
    drag->onFinishDrag.Subscribe(gui.Get(),
                                 [&](IDragItem&, IDragTarget&, glm::vec2) { gui->Hide<DragController>(); });
    mouse.Drag(At("Coin"), At("A"));
    EXPECT_THAT(events, ElementsAre("begin Coin", "acquired A", "finish Coin A"));
}

} // namespace
