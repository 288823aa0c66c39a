/*
 * Checks how the gui stacks, reuses, hides and closes its screens, how the dim behind a dialog
 * behaves, and how notifications wait for their turn. The screens are plain pages that count their
 * clicks. Since they lie over each other, a click meant for one tells which is in front, while
 * VisibleOn reads the same order from the canvas. The tests rely on a closed object staying
 * readable until the frame ends, and they run frames where it has to be gone. A second fixture
 * adds the notification queue and uses the same pages.
 */
#include "engine/canvas/AlphaGroup.h"
#include "engine/canvas/controls/Button.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Time.h"
#include "support/game/UiTest.h"
#include "ui/gui/NotificationGui.h"
#include "ui/gui/PopUpBackgroundAnim.h"

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Gt;
using testing::IsEmpty;
using testing::Lt;
using testing::Pair;
using testing::SizeIs;

namespace {

// A screen that is one large button.
struct Page : Component, IClickHandler {
    int Clicks = 0;

    void OnPointerClick(const PointerEvent&) override { ++Clicks; }
};

// The gui looks screens up by type, so each page needs a type of its own although they behave
// alike.
struct Map : Page {};
struct Bag : Page {};
struct Quests : Page {};
struct Unwritten : Page {};

// Takes the back button for itself, so the gui does not leave this screen.
struct Stubborn : Page, IBackButtonOverride {
    int BackPresses = 0;

    void OnBackButtonPressed() override { ++BackPresses; }
};

class Screens : public UiTest {
protected:
    void RegisterComponents(ComponentRegistry& registry) override {
        UiTest::RegisterComponents(registry);
        registry.Add<Map>("Map");
        registry.Add<Bag>("Bag");
        registry.Add<Quests>("Quests");
        registry.Add<Stubborn>("Stubborn");
        registry.Add<Unwritten>("Unwritten");
    }

    void SetUp() override {
        UiTest::SetUp();
        // The name is used for the template and for the component in it, and the two must agree.
        // Unwritten gets no template, which makes it the missing screen of the tests below.
        for (const std::string name : {"Map", "Bag", "Quests", "Stubborn"})
            Provide("Screens/" + name,
                    R"({"rect": {"Size": [600, 600]}, "image": {}, "components": {")" + name + R"(": {}}})");
    }

    // From back to front.
    static std::vector<std::string> VisibleOn(const Canvas& canvas) {
        std::vector<std::string> names;
        for (const SceneObject* child : canvas.Object().Children()) {
            // A closed screen may still be among the children in the frame it was closed, so it is
            // left out. The dim is recognised by its fader and listed under a fixed name.
            if (child->IsActive() && !child->IsBeingDestroyed())
                names.push_back(child->GetComponent<CanvasGroupFader>() ? "dim" : child->Name());
        }
        return names;
    }

    float Dim() const { return gui->PopUpBackgroundInstance()->CurrentAlpha(); }
};

TEST_F(Screens, StackByKindWithOnlyTheNewestDialogAboveTheDim) {
    Quests& overlay = *gui->Show<Quests>(GuiScreenType::Overlay);
    // Shown after the overlay and yet placed behind it: the kind decides the order, not the time.
    Map& screen = *gui->Show<Map>();
    EXPECT_THAT(VisibleOn(gui->Canvas()), ElementsAre("Map", "Quests"));

    Bag& older = *gui->Show<Bag>(GuiScreenType::Dialog);
    Bag& newer = *gui->Show<Bag>(GuiScreenType::Dialog);
    // The newer dialog is missing because it is on the pop-up canvas, above the dim. The older one
    // has dropped below it.
    EXPECT_THAT(VisibleOn(gui->Canvas()), ElementsAre("Map", "Quests", "Bag", "dim"));
    EXPECT_EQ(gui->TopDialog(), &newer);
    // Aimed at the screen, but the newer dialog lies in front and takes it.
    mouse.Click(screen);

    gui->Close(newer.Object());
    EXPECT_THAT(VisibleOn(gui->Canvas()), ElementsAre("Map", "Quests", "dim"));
    // Still readable, because no frame has run since it was closed. The older dialog has already
    // moved up above the dim.
    EXPECT_EQ(newer.Clicks, 1);
    RunFrames();
    mouse.Click(screen);
    EXPECT_EQ(older.Clicks, 1);

    gui->Hide(older.Object());
    EXPECT_FALSE(gui->AnyVisibleDialog());
    // With the dialogs gone, the overlay is in front of the screen and gets the click.
    mouse.Click(screen);
    EXPECT_EQ(overlay.Clicks, 1);
    EXPECT_EQ(screen.Clicks, 0);
}

TEST_F(Screens, TheDimFadesWhileTimeStandsStillAndStopsThePointer) {
    Button& corner = Place<Button>(
        R"({"template": "Prefabs/UI/Kit/Button", "rect": {"Anchor": "TopLeft", "Size": [200, 100]}})");
    int clicks = 0;
    corner.OnClick.Subscribe(&corner, [&] { ++clicks; });
    // Stops the game's time, so the fade has to run on real time to get anywhere.
    Time::SetScale(0);

    gui->Show<Bag>(GuiScreenType::Dialog);
    RunFrames(2);
    EXPECT_THAT(Dim(), AllOf(Gt(0), Lt(1)));
    // The pointer is blocked while the dim is still fading in, not just at full strength.
    mouse.Click(corner);
    RunSeconds(1);
    EXPECT_EQ(Dim(), 1);
    EXPECT_EQ(clicks, 0);

    gui->Close<Bag>();
    // The button works again at once, although the dim takes a while longer to fade out and be
    // switched off.
    mouse.Click(corner);
    EXPECT_EQ(clicks, 1);
    RunSeconds(1);
    EXPECT_FALSE(gui->PopUpBackgroundInstance()->Object().IsActive());
}

TEST_F(Screens, ATooltipRisesAboveADialogAndAFocusedScreenAboveEveryKind) {
    gui->Show<Map>();
    gui->Show<Quests>(GuiScreenType::Tooltip);
    gui->FocusScreen<Map>();
    EXPECT_THAT(VisibleOn(gui->Canvas()), ElementsAre("Quests", "Map"));
    gui->ResetFocusScreen(true);
    EXPECT_THAT(VisibleOn(gui->Canvas()), ElementsAre("Map", "Quests"));

    gui->Show<Bag>(GuiScreenType::Dialog);
    // The tooltip has moved over to the pop-up canvas, so that it stays in front of the dialog.
    EXPECT_THAT(VisibleOn(gui->PopUpCanvas()), ElementsAre("Bag", "Quests"));
}

TEST_F(Screens, AreReusedWhenHiddenOrWhenTheirKindAllowsNoSecond) {
    Bag* bag = gui->Show<Bag>(GuiScreenType::Dialog);
    gui->Hide<Bag>();
    // The hidden object is used again under another kind. It is an overlay now, so no dialog
    // counts as visible.
    EXPECT_EQ(gui->Show<Bag>(GuiScreenType::Overlay), bag);
    EXPECT_FALSE(gui->AnyVisibleDialog());

    gui->Show<Map>(GuiScreenType::Overlay);
    // This one is visible already, and an overlay may exist once: the same object comes back and
    // moves to the front. The dim is still listed because no frame has run to fade it out.
    EXPECT_EQ(gui->Show<Bag>(GuiScreenType::Overlay), bag);
    EXPECT_THAT(VisibleOn(gui->Canvas()), ElementsAre("dim", "Map", "Bag"));

    gui->CloseAllWindows();
    EXPECT_EQ(gui->Get<Bag>(), nullptr);
    EXPECT_NE(gui->Show<Bag>(), bag);
}

TEST_F(Screens, ReplaceEachOtherAndGoBackThroughTheHistory) {
    std::vector<std::pair<std::string, ScreenEvent>> events;
    gui->OnScreenEvent.Subscribe(gui.Get(), [&](SceneObject& screen, ScreenEvent event) {
        events.emplace_back(screen.Name(), event);
    });
    Map* map = gui->Show<Map>();
    // Showing the screen that is already on top raises no event.
    gui->Show<Map>();
    // The flag turns the change into a preload, so the events are HidePreload and ShowPreload in
    // place of the usual pair.
    gui->Show<Bag>(GuiScreenType::Screen, true);
    EXPECT_THAT(events, ElementsAre(Pair("Map", ScreenEvent::Show), Pair("Map", ScreenEvent::HidePreload),
                                    Pair("Bag", ScreenEvent::ShowPreload)));
    EXPECT_EQ(gui->GetPreviousScreen(), "Map");

    gui->GoBack();
    // The history is used up after the first step, so this one leaves the map where it is.
    gui->GoBack();
    EXPECT_EQ(gui->TopScreen(), map);
    EXPECT_EQ(gui->GetPreviousScreen(), "");

    // An ignored screen does not enter the history, so the one before Stubborn is the map and not
    // the quests.
    gui->Ignore(typeid(Quests));
    gui->Show<Quests>();
    Stubborn* stubborn = gui->Show<Stubborn>();
    gui->GoBack();
    EXPECT_EQ(gui->GetPreviousScreen(), "Map");
    EXPECT_EQ(stubborn->BackPresses, 1);
    EXPECT_EQ(gui->TopScreen(), stubborn);
}

TEST_F(Screens, AMissingTemplateOrComponentGivesNothing) {
    EXPECT_EQ(gui->Show<Unwritten>(), nullptr);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Cannot find screen Unwritten"));
    // Here the template exists but lacks the component asked for. The result is null again, and no
    // half-opened screen is left on top.
    EXPECT_EQ(gui->Show<Unwritten>("Map"), nullptr);
    EXPECT_EQ(gui->TopScreen(), nullptr);
}

TEST_F(Screens, AListenerMayOpenAndCloseScreensInTheMiddleOfAShow) {
    gui->OnScreenEvent.Subscribe(gui.Get(), [&](SceneObject& screen, ScreenEvent event) {
        // The maps opened below raise this event too and must not start the loop again.
        if (screen.Name() != "Bag" || event != ScreenEvent::Show)
            return;
        // Nine new children join the canvas while the outer Show is still at work, and then its
        // own screen is closed. Show cannot count on what it knew before it raised the event.
        for (int count = 0; count < 9; ++count)
            gui->Show<Map>(GuiScreenType::Permanent);
        gui->Close(screen);
    });
    const Ref<Bag> bag = gui->Show<Bag>(GuiScreenType::Dialog);
    RunSeconds(1);

    EXPECT_FALSE(bag);
    // Exactly the nine maps: the second was long enough for the dim of the closed dialog to vanish
    // as well.
    EXPECT_THAT(VisibleOn(gui->Canvas()), AllOf(SizeIs(9), Each("Map")));
}

TEST_F(Screens, TheBlurringBackgroundAddsAPassAboveHalfStrength) {
    auto& background = Place<PopUpBackgroundAnim>(R"({"components": {"PopUpBackgroundAnim": {}}})");
    const BlurEffect& blur = *gui->UiCamera()->Object().GetComponent<BlurEffect>();
    EXPECT_FALSE(blur.IsEnabled());

    background.SetActive(true);
    EXPECT_TRUE(blur.IsEnabled());
    background.SetCurrentAlpha(0.5f);
    // Size times passes grows with the strength: 4 x 1 = 4 at 0.5 and 3 x 2 = 6 at 0.75, eight
    // times the strength in both cases. Exactly half still takes one pass.
    EXPECT_EQ(std::pair(blur.Size, blur.Iterations), std::pair(4.0f, 1));
    background.SetCurrentAlpha(0.75f);
    EXPECT_EQ(std::pair(blur.Size, blur.Iterations), std::pair(3.0f, 2));
}

class Notifications : public Screens {
protected:
    void SetUp() override {
        Screens::SetUp();
        // The queue is a component on the main canvas, while the notifications it shows appear on
        // the pop-up canvas.
        queue = &Place<NotificationGui>(R"({"components": {"NotificationGui": {}}})");
    }

    Ref<NotificationGui> queue;
};

TEST_F(Notifications, AreShownOneAtATimeAndClassByClass) {
    Map* first = queue->Show<Map>();
    Bag* other = queue->Show<Bag>();
    Map* second = queue->Show<Map>();
    // The newest comes first, and the one on display counts as queued too.
    EXPECT_THAT(queue->GetQueued<Map>(), ElementsAre(second, first));
    EXPECT_THAT(queue->GetQueued<Quests>(), IsEmpty());
    EXPECT_THAT(VisibleOn(gui->PopUpCanvas()), ElementsAre("Map"));

    // The second map follows although the bag has waited longer: a class is finished before the
    // next one begins.
    queue->Close(*first);
    EXPECT_TRUE(second->Object().IsActive());
    EXPECT_FALSE(other->Object().IsActive());
    queue->Close(*second);
    RunSeconds(1);
    EXPECT_THAT(VisibleOn(gui->PopUpCanvas()), ElementsAre("Bag"));
    // The dim stays at full strength from one notification to the next and fades when the last is
    // closed.
    EXPECT_EQ(Dim(), 1);

    queue->Close(*other);
    RunSeconds(1);
    EXPECT_EQ(Dim(), 0);
    EXPECT_EQ(queue->Show<Unwritten>(), nullptr);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Cannot find screen Unwritten"));
}

TEST_F(Notifications, OneThatIsClosedWhileItWaitsIsNeverShown) {
    Map* shown = queue->Show<Map>();
    // Closed while waiting behind the first map. The one on display and its dim must not notice.
    queue->Close(*queue->Show<Map>());
    RunSeconds(1);
    EXPECT_EQ(Dim(), 1);

    Bag* closedThisFrame = queue->Show<Bag>();
    Bag* last = queue->Show<Bag>();
    // Opened and closed in the same frame, so the object still exists, but the queue must already
    // have dropped it.
    queue->Close(*closedThisFrame);
    EXPECT_THAT(queue->GetQueued<Bag>(), ElementsAre(last));
    queue->Close(*shown);
    // The next in line appears within the call to Close, without waiting for a frame.
    EXPECT_TRUE(last->Object().IsActive());
}

} // namespace
