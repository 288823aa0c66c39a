/*
 * Posts input events, runs a frame and checks what the game then sees as touches, buttons, sticks
 * and actions. Events reach the input state in two ways: posted directly by Frame, or through
 * SDL's queue, which WindowEvents::Poll must empty before the frame runs. The action tests build
 * on the same fixture with a small set of bindings and write down the callbacks as text, so that
 * their order is compared too.
 */
#include "engine/input/Input.h"

#include "base/JsonFields.h"
#include "engine/Application.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/OnScreenControl.h"
#include "engine/input/WindowEvents.h"
#include "engine/render/Screen.h"
#include "support/engine/EngineTest.h"

#include <SDL2/SDL.h>

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using Vec = glm::vec2;

class InputTest : public EngineTest {
protected:
    // The events are posted in the order given and are all seen by the same frame, which is what
    // lets a test press and release within one frame.
    void Frame(std::initializer_list<InputEvent> events = {}) {
        std::ranges::for_each(events, Input::Post);
        RunFrames();
    }
    // Copies the touches, so the result stays as it was when later frames change them.
    static std::vector<Touch> Touches() { return {Input::Touches().begin(), Input::Touches().end()}; }
};

TEST_F(InputTest, ADragShorterThanAFrameIsStillATouchThatBeginsAndEnds) {
    // Press and release fall in one frame, but a touch has to begin before it can end, so the
    // release is reported a frame later. The touch ends where the button went up, at (15, 20), and
    // the later move to (99, 99) changes the mouse position alone.
    Frame({MouseMoveEvent{{10, 20}}, ButtonEvent{MouseButton::Left, true}, MouseMoveEvent{{15, 20}},
           ButtonEvent{MouseButton::Left, false}, MouseMoveEvent{{99, 99}}});
    EXPECT_THAT(Touches(), ElementsAre(FieldsAre(0, TouchPhase::Began, Vec(10, 20), Vec(0))));
    EXPECT_TRUE(Input::WentDown(MouseButton::Left));
    Frame();
    EXPECT_THAT(Touches(), ElementsAre(FieldsAre(0, TouchPhase::Ended, Vec(15, 20), Vec(5, 0))));
    EXPECT_TRUE(Input::WentUp(MouseButton::Left));
    Frame();
    EXPECT_THAT(Touches(), IsEmpty());
    EXPECT_EQ(Input::MousePosition(), Vec(99, 99));
}

TEST_F(InputTest, FingersKeepTheirIdsAndTheirOrder) {
    Frame({FingerEvent{70, FingerAction::Down, {1, 1}}, FingerEvent{30, FingerAction::Down, {2, 2}}});
    // Ids are handed out from 1 in order of arrival, 70 getting 1 and 30 getting 2. The mouse has
    // 0.
    Frame({FingerEvent{70, FingerAction::Cancel, {1, 1}}, FingerEvent{30, FingerAction::Move, {2, 5}}});
    EXPECT_THAT(Touches(), ElementsAre(FieldsAre(1, TouchPhase::Cancelled, Vec(1), Vec(0)),
                                       FieldsAre(2, TouchPhase::Moved, Vec(2, 5), Vec(0, 3))));
    Frame({FingerEvent{71, FingerAction::Down, {3, 3}}});
    // Id 1 is free again after the cancelled touch and goes to finger 71. The list keeps the order
    // of arrival, so the new touch comes second despite its lower id.
    EXPECT_THAT(Touches(), ElementsAre(FieldsAre(2, TouchPhase::Stationary, Vec(2, 5), Vec(0)),
                                       FieldsAre(1, TouchPhase::Began, Vec(3), Vec(0))));
}

TEST_F(InputTest, LosingFocusLetsGoOfEverythingAndTellsTheGame) {
    struct Watcher : Component {
        std::vector<std::string> Heard;
        void OnApplicationFocus(bool focused) override { Heard.push_back(focused ? "focused" : "unfocused"); }
        void OnApplicationPause(bool paused) override { Heard.push_back(paused ? "paused" : "resumed"); }
    };
    const Watcher& watcher = Spawn("{}").AddComponent<Watcher>();
    Frame({ButtonEvent{Key::W, true}, FingerEvent{5, FingerAction::Down}});
    // Neither the key nor the finger is released by an event of its own; losing the focus does it,
    // and both show up as an ordinary release.
    Frame({FocusEvent{false}, MinimiseEvent{true}});
    EXPECT_TRUE(Input::WentUp(Key::W));
    EXPECT_EQ(Touches().at(0).Phase, TouchPhase::Ended);
    Frame({MinimiseEvent{false}, FocusEvent{true}, QuitEvent{}});
    EXPECT_THAT(watcher.Heard, ElementsAre("unfocused", "paused", "resumed", "focused"));
    EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(InputTest, TheWindowsEventsArriveWithYUp) {
    WindowEvents window;
    Screen::SetSize({800, 600});
    for (SDL_Event event :
         {SDL_Event{.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {SDL_SCANCODE_3}}},
          SDL_Event{.motion = {.type = SDL_MOUSEMOTION, .x = 200, .y = 150}},
          SDL_Event{.caxis = {.type = SDL_CONTROLLERAXISMOTION,
                             .axis = SDL_CONTROLLER_AXIS_LEFTY,
                             .value = -32768}}})
        SDL_PushEvent(&event);
    // SDL_PushEvent copies the event, so the loop variable may be gone by now. Poll passes the
    // queue on to Input, and the frame after it makes the state visible.
    window.Poll();
    Frame();
    EXPECT_TRUE(Input::WentDown(Key::Digit3));
    // SDL counts y from the top: 600 - 150 = 450.
    EXPECT_EQ(Input::MousePosition(), Vec(200, 450));
    // SDL's stick axes point down as well, so the lowest value, -32768, means fully up and comes
    // out as exactly 1.
    EXPECT_EQ(Input::Stick(GamepadStick::Left), Vec(0, 1));
}

TEST_F(InputTest, AGamepadMayBePluggedInAndPulledOutInMidGame) {
    // No window has the focus here.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    WindowEvents window;
    const auto poll = [&] {
        window.Poll();
        Frame();
    };
    poll();

    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    poll();
    // This finds a joystick only if it has been opened, so a null here means that the poll did not
    // react to the new device. The index names a place in the device list and has to be turned
    // into an instance id first.
    SDL_Joystick* gamepad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    ASSERT_TRUE(gamepad) << "it was not opened";
    SDL_JoystickSetVirtualButton(gamepad, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    SDL_JoystickSetVirtualAxis(gamepad, SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MAX);
    // Values set on a virtual joystick take effect when SDL next updates its joysticks, which the
    // poll brings about.
    poll();
    EXPECT_TRUE(Input::IsHeld(GamepadButton::South));
    // The highest value is 32767, one less than the range on the negative side, yet it also gives
    // exactly 1.
    EXPECT_EQ(Input::Stick(GamepadStick::Left), Vec(1, 0));

    SDL_JoystickDetachVirtual(index);
    poll();
    // Nothing released the button or centred the stick before the device was detached, so losing
    // it must reset both.
    EXPECT_FALSE(Input::IsHeld(GamepadButton::South));
    EXPECT_EQ(Input::Stick(GamepadStick::Left), Vec(0, 0));
}

class InputActionTest : public InputTest, public Tracked {
protected:
    void SetUp() override {
        InputTest::SetUp();
        // The delimiter json is needed because "Press(behavior=1)" contains a bracket followed by
        // a quote, which would end a plain raw string.
        const JsonDocument description(R"json({"Maps": [{"Name": "Hero", "Actions": [
            {"Name": "Move", "Type": "Value", "Processors": "NormalizeVector2", "InitialStateCheck": true, "Bindings": [
                {"Path": "2DVector", "Parts": [{"Name": "up", "Path": "<Keyboard>/w", "Group": "Keys"},
                                               {"Name": "right", "Path": "<Keyboard>/d", "Group": "Keys"}]},
                {"Path": "<Gamepad>/leftStick", "Group": "Pad"}]},
            {"Name": "Hit", "Interactions": "Press", "Bindings": [{"Path": "<Keyboard>/e"}, {"Path": "<Gamepad>/buttonSouth"}]},
            {"Name": "Use", "Interactions": "Press(behavior=1)", "Bindings": [{"Path": "<Keyboard>/1"}]}]}]})json",
                                       "test");
        asset.emplace(FromJson<InputDescription>(description.Root()));
        for (InputAction* action : {&asset->GetAction("Hit"), &asset->GetAction("Use")}) {
            action->onStarted.Subscribe(this,
                                        [this](const InputAction& a) { heard += a.Name() + " started. "; });
            action->onPerformed.Subscribe(
                this, [this](const InputAction& a) { heard += a.Name() + " performed. "; });
            action->onCancelled.Subscribe(
                this, [this](const InputAction& a) { heard += a.Name() + " cancelled. "; });
        }
        // Enabled after subscribing, so that no callback is missed.
        asset->Enable();
    }

    Vec Move() { return asset->GetAction("Move").Value(); }

    // Optional, so that SetUp can fill it after the engine is up and a handler can destroy it in
    // the middle of an event.
    std::optional<InputActionAsset> asset;
    std::string heard;
};

TEST_F(InputActionTest, ButtonsArePerformedOnPressOrOnRelease) {
    Frame({ButtonEvent{GamepadButton::South, true}, ButtonEvent{Key::Digit1, true}});
    // Plain Press performs as the button goes down. With behavior=1 the action starts on the press
    // and performs on the release, just before it is cancelled.
    EXPECT_EQ(std::exchange(heard, ""), "Hit started. Hit performed. Use started. ");
    Frame({ButtonEvent{GamepadButton::South, false}, ButtonEvent{Key::Digit1, false}});
    EXPECT_EQ(heard, "Hit cancelled. Use performed. Use cancelled. ");
}

TEST_F(InputActionTest, WhatIsHeldAtEnablingCountsOnlyWithTheInitialCheck) {
    asset->Disable();
    Frame({ButtonEvent{Key::Digit1, true}, ButtonEvent{Key::W, true}});
    EXPECT_EQ(Move(), Vec(0));
    asset->Enable();
    Frame();
    // Use has no InitialStateCheck, so a key that was down before enabling doesn't start it, and
    // letting go performs nothing. Move has the check and picks up the W that is still held.
    Frame({ButtonEvent{Key::Digit1, false}});
    EXPECT_EQ(heard, "");
    EXPECT_EQ(Move(), Vec(0, 1));
}

TEST_F(InputActionTest, KeysAndBothSticksGiveAUnitDirection) {
    // A push of 0.1 counts as no push at all, or normalising would turn it into full speed.
    Frame({StickEvent{GamepadStick::Left, {0.1f, 0}}});
    EXPECT_EQ(Move(), Vec(0));
    Frame({ButtonEvent{Key::W, true}, ButtonEvent{Key::D, true}});
    EXPECT_NEAR(glm::distance(Move(), Vec(0.7071f)), 0, 1e-3);

    // The using declaration makes the sending method callable from the test.
    struct Stick : OnScreenControl {
        using OnScreenControl::SendValueToControl;
    };
    // W and D are still held, but from here on the bindings of the group Keys are left out.
    asset->Filter.Group = "Pad";
    Stick& stick = Spawn("{}").AddComponent<Stick>();
    stick.SendValueToControl({-0.125f, 0});
    Frame();
    EXPECT_EQ(Move(), Vec(-1, 0));
    Destroy(stick.Object());
    // A destroyed control must not leave its last value behind, or the hero would walk on.
    RunFrames(2);
    EXPECT_EQ(Move(), Vec(0));
}

TEST_F(InputActionTest, AHandlerMayDestroyTheActions) {
    asset->GetAction("Hit").onStarted.Subscribe(this, [this] { asset.reset(); });
    // The recording handler subscribed first and is heard before the asset goes. After that
    // neither Hit's performed nor Use's started may arrive, as both actions are gone.
    Frame({ButtonEvent{Key::E, true}, ButtonEvent{Key::Digit1, true}});
    EXPECT_EQ(heard, "Hit started. ");
}

} // namespace
