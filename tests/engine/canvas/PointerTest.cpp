/*
 * Sends mouse and finger input to canvases and checks which objects hear it, and in what order.
 * The spy components append to one shared list, heard, and TakeHeard empties it, so each check
 * covers what came since the last one. The fixture registers the spies under the names that the
 * JSON nodes use. Later tests drive the button, slider and scroll list templates and compare their
 * values and offsets as well.
 */
#include "CanvasFixture.h"

#include "engine/audio/Audio.h"
#include "engine/canvas/AlphaGroup.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/pointer/Pointer.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Shared by both spies and by the listeners of the button test, so the order of events across
// objects can be checked in one list.
Global<std::vector<std::string>> heard;

std::vector<std::string> TakeHeard() {
    return std::exchange(*heard, {});
}

class PressSpy : public Component, public IPressHandler, public IClickHandler {
public:
    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    void OnPointerClick(const PointerEvent&) override { Note("click"); }
    void Note(std::string what) { heard->push_back(Object().Name() + " " + what); }

    // Lets a template call Note by name, as the button test does with "Call": "Note" and the
    // argument "wired".
    static constexpr auto Methods(auto method) { return std::tuple{method("Note", &PressSpy::Note)}; }
};

class DragSpy : public Component, public IDragHandler {
    void OnDragBegin(const PointerEvent&) override { heard->push_back("begin"); }
    void OnDragMove(const PointerEvent&) override { heard->push_back("move"); }
    void OnDragEnd(const PointerEvent&) override { heard->push_back("end"); }
};

class PointerEvents : public CanvasFixture, public Tracked {
protected:
    void RegisterComponents(ComponentRegistry& registry) override {
        registry.Add<PressSpy>("PressSpy");
        registry.Add<DragSpy>("DragSpy");
    }

    // Two items of 300 fill a view of 300, so the offset can run from 0 to 300. Padding and
    // spacing are set to 0 to keep these numbers exact.
    void ShowList() {
        Show(R"({"name": "List", "template": "Prefabs/UI/Kit/ScrollList", "rect": {"Size": [400, 300]},
                 "overrides": {"Content": {"components": {"Column": {"Padding": 0, "Spacing": 0}}, "children": [
            {"name": "First", "rect": {"Size": [0, 300]}, "image": {}, "components": {"PressSpy": {}}},
            {"name": "Last", "rect": {"Size": [0, 300]}, "image": {}, "components": {"PressSpy": {}}}]}}})");
        RunFrames();
    }
};

TEST_F(PointerEvents, GoToTheTopmostGraphicAndRiseToTheNearestHandler) {
    Show(R"({"name": "Under", "image": {}, "components": {"PressSpy": {}}},
            {"name": "Card", "rect": {"Size": 200}, "components": {"PressSpy": {}}, "children": [
                {"name": "Face", "image": {"Hit": true}}]},
            {"name": "Decoration", "image": {}})");
    // The topmost object comes first. Under is hit without a Hit flag because it handles presses;
    // Decoration covers everything but has neither, so it lets the pointer through.
    EXPECT_THAT(Pointer::ObjectsAt({960, 540}), ElementsAre(&Node("Face"), &Node("Under")));

    mouse.Click(Node("Card"));
    EXPECT_THAT(TakeHeard(), ElementsAre("Card down", "Card up", "Card click"));
    // The button is let go at (10, 10), far from the card. The card still hears the release, as it
    // was the one pressed, but no click.
    mouse.Drag(Node("Card"), {10, 10});
    EXPECT_THAT(TakeHeard(), ElementsAre("Card down", "Card up"));
}

TEST_F(PointerEvents, SortOrderDecidesBetweenCanvases) {
    Show(R"({"name": "Main", "image": {"Hit": true}})");
    // Spawned after Main, yet it stays behind: the sort order counts, not the order of creation.
    Spawn(R"({"components": {"Canvas": {"SortOrder": -1}}, "image": {"Hit": true}})");
    EXPECT_EQ(Pointer::ObjectAt({5, 5}), &Node("Main"));

    SceneObject& front = Spawn(R"({"components": {"Canvas": {"SortOrder": 1}}, "image": {"Hit": true}})");
    EXPECT_EQ(Pointer::ObjectAt({5, 5}), &front);
}

TEST_F(PointerEvents, AFadedGroupBlocksUntilToldOtherwise) {
    Show(
        R"({"name": "Group", "components": {"AlphaGroup": {"Alpha": 0}}, "children": [{"image": {"Hit": true}}]})");
    mouse.MoveTo({5, 5});
    // A group that is wholly transparent still catches the pointer; alpha alone does not let it
    // through.
    EXPECT_TRUE(Pointer::IsOverUi());
    Get<AlphaGroup>("Group").BlocksHits = false;
    EXPECT_FALSE(Pointer::IsOverUi());
}

TEST_F(PointerEvents, ADragBeginsPastTheThresholdAndIsNoClick) {
    Show(R"({"name": "Slot", "image": {}, "components": {"PressSpy": {}, "DragSpy": {}}})");
    mouse.Drag({100, 100}, {109, 100});
    EXPECT_THAT(TakeHeard(), ElementsAre("Slot down", "Slot up", "Slot click"));
    // A move of 9 pixels still counted as a click, while 16 begin a drag. The object then hears
    // its release before the end of the drag, and no click.
    mouse.Drag({100, 100}, {116, 100});
    EXPECT_THAT(TakeHeard(), ElementsAre("Slot down", "begin", "move", "move", "Slot up", "end"));
}

TEST_F(PointerEvents, FingersAreIndependentAndACancelledOneDoesNotClick) {
    Show(R"({"name": "Left", "rect": {"Anchor": [0, 0, 0.5, 1]}, "image": {}, "components": {"PressSpy": {}}},
            {"name": "Right", "rect": {"Anchor": [0.5, 0, 1, 1]}, "image": {}, "components": {"PressSpy": {}}})");
    for (const FingerEvent& event : {FingerEvent{1, FingerAction::Down, {9, 9}},
                                     {2, FingerAction::Down, {1900, 9}},
                                     {1, FingerAction::Cancel, {9, 9}},
                                     {2, FingerAction::Up, {1900, 9}}}) {
        // A frame runs after each event, so the two fingers overlap in time: both are down before
        // the first is cancelled.
        Input::Post(event);
        RunFrames();
    }
    EXPECT_THAT(TakeHeard(), ElementsAre("Left down", "Right down", "Left up", "Right up", "Right click"));
}

TEST_F(PointerEvents, AnObjectMayVanishUnderThePointer) {
    Show(R"({"name": "Slot", "image": {}, "components": {"PressSpy": {}, "DragSpy": {}}})");
    mouse.PickUp({100, 100}, {200, 100});
    Destroy(Node("Slot"));
    RunFrames();
    // Drops what was heard up to the removal, so the check covers just the move and the release
    // that follow it.
    TakeHeard();
    mouse.MoveTo({300, 100});
    mouse.Release();
    EXPECT_THAT(TakeHeard(), IsEmpty());
}

TEST_F(PointerEvents, AButtonKeepsItsWiredListenersAndCanBeSwitchedOff) {
    Show(R"({"name": "Dialog", "components": {"PressSpy": {}, "AlphaGroup": {}}, "children": [
        {"name": "Ok", "template": "Prefabs/UI/Kit/Button",
         "components": {"Button": {"OnClick": [{"Call": "Note", "With": "wired"}]}}}]})");
    Button& button = Get<Button>("Ok");
    button.OnClick.Subscribe(this, [] { heard->push_back("added"); });
    Audio::onPlay.Subscribe(this, [](std::string_view sound) { heard->emplace_back(sound); });
    mouse.Click(button);
    // Removes the listeners added in code but leaves those wired in the template, so the second
    // click is heard without "added".
    button.OnClick.Clear();
    mouse.Click(button);
    EXPECT_THAT(TakeHeard(),
                ElementsAre("sound_ui_click", "Dialog wired", "added", "sound_ui_click", "Dialog wired"));

    // Either switch is enough, the button's own or that of a group above it. The click must then
    // be silent, and must not rise to the dialog's spy instead.
    button.Interactable = false;
    mouse.Click(button);
    button.Interactable = true;
    Get<AlphaGroup>("Dialog").Interactable = false;
    mouse.Click(button);
    EXPECT_THAT(TakeHeard(), IsEmpty());
}

TEST_F(PointerEvents, ASliderFollowsThePointerAndReportsEachChange) {
    Show(R"({"name": "Amount", "template": "Prefabs/UI/Kit/Slider",
             "components": {"Slider": {"Min": 1, "Max": 9, "WholeNumbers": true}}})");
    Slider& slider = Get<Slider>("Amount");
    std::vector<float> values;
    slider.OnValueChanged.Subscribe(this, [&](float value) { values.push_back(value); });

    // The click asks for 1 + 0.27 * 8 = 3.16, which becomes 3. Fill and handle follow the rounded
    // value, (3 - 1) / 8 = 0.25, and not the pointer.
    mouse.Click(AreaOf("Track").PointAt({0.27f, 0.5f}));
    EXPECT_EQ(Get<Image>("Fill").FillAmount(), 0.25f);
    EXPECT_NEAR(AreaOf("Handle").Center().x, AreaOf("Track").PointAt({0.25f, 0}).x, 0.01);
    mouse.Drag(Node("Handle"), {9000, 0});
    slider.SetValue(9);
    slider.SetValue(6.5f);
    slider.SetRange(1, 4);
    slider.SetValueSilently(2);
    // The far drag stops at 9, and setting 9 again reports nothing. Then 6.5 becomes 6, the
    // narrower range pulls it down to 4, and the silent change to 2 is not reported.
    EXPECT_THAT(values, ElementsAre(3, 9, 6, 4));
}

TEST_F(PointerEvents, AListScrollsInsteadOfClickingAndHidesWhatIsOutside) {
    ShowList();
    const ScrollView& list = Get<ScrollView>("List");
    // Last lies wholly below the view, so its centre hits nothing although the object is active.
    EXPECT_EQ(Pointer::ObjectAt(AreaOf("Last").Center()), nullptr);

    mouse.PickUp({900, 450}, {900, 550});
    // While held, the content follows the pointer one to one: 100 pixels up make an offset of 100.
    EXPECT_EQ(list.Offset(), 100);
    mouse.Release();
    EXPECT_THAT(TakeHeard(), ElementsAre("First down", "First up"));

    RunSeconds(2);
    EXPECT_EQ(list.Offset(), 300) << "a flick coasts on, as far as the end";
    EXPECT_EQ(Pointer::ObjectAt({900, 540}), &Node("Last"));
}

TEST_F(PointerEvents, AListAnswersTheWheelAndItsBarAndStaysInRange) {
    ShowList();
    const ScrollView& list = Get<ScrollView>("List");
    mouse.TurnWheel(list, -10);
    // The wheel is turned further than the list is long, and the offset stops at the end.
    EXPECT_EQ(list.Offset(), 300);

    const Box thumb = AreaOf("Thumb");
    // The content is twice the view, so the thumb fills half of the bar. Dragged up by half its
    // length, a quarter of the bar, it scrolls back a quarter of 600, from 300 to 150.
    mouse.Drag(thumb.Center(), thumb.PointAt({0.5f, 1}));
    RunSeconds(1);
    EXPECT_NEAR(list.Offset(), 150, 0.1);

    // The remaining item just fills the view, so the offset must fall back to 0 and the bar hides.
    Node("Last").SetActive(false);
    RunFrames(2);
    EXPECT_EQ(list.Offset(), 0);
    EXPECT_FALSE(Node("ScrollBar").IsActive());
}

} // namespace
