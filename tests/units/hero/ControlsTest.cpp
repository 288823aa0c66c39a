/*
 * Drives the on-screen controls with posted finger, stick and key events and mouse clicks, then
 * checks what the hero does and what the overlay shows. The tests boot the camp first, because the
 * helpers look up the overlay and the hero's controller anew on each call and need both to exist.
 * Posted input takes effect as frames run, so those checks come after some frames, whereas the
 * health label is read straight after the value is set. Parts of the overlay are addressed by
 * their path below its root object.
 */
#include "HeroFixture.h"

#include "backbone/commands/SharedLogicCommand.h"
#include "engine/canvas/UiRect.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/render/Screen.h"
#include "screens/controls/UserControllsOverlay.h"
#include "screens/debug/DebugToolsScreen.h"
#include "units/equipment/EquipmentManager.h"
#include "units/hero/InputModule.h"

namespace {

class ControlsTest : public HeroFixture {
protected:
    static SceneObject& Node(std::string_view path) {
        return *Screens().Get<UserControllsOverlay>()->Object().FindDescendant(path);
    }

    template <typename T>
    static T& Part(std::string_view path) {
        return *Node(path).GetComponent<T>();
    }

    static glm::vec2 Move() { return Controller().Input().MoveDirection(); }

    // At shares of the screen's width and height.
    void Finger(int finger, FingerAction action, glm::vec2 place) {
        // Shares become screen units here, so one place suits different sizes: {0.3, 0.5} is
        // (307.2, 384) at 1024 by 768.
        Input::Post(FingerEvent{finger, action, place * glm::vec2(Screen::Size())});
        RunFrames(2);
    }
};

} // namespace

TEST_F(ControlsTest, TheStickFollowsOneFingerThatLandsInItsZone) {
    BootCamp();
    // This finger lands outside the stick's zone, so dragging it must not steer, and it stays down
    // while the next finger takes the stick.
    Finger(1, FingerAction::Down, {0.5f, 0.5f});
    Finger(1, FingerAction::Move, {0.6f, 0.5f});
    EXPECT_EQ(Move(), glm::vec2(0));

    Finger(2, FingerAction::Down, {0.3f, 0.5f});
    const glm::vec2 landed = glm::vec2(0.3f, 0.5f) * glm::vec2(Screen::Size());
    EXPECT_NEAR(glm::distance(glm::vec2(Node("Stick").Position()), landed), 0, 0.5);
    Finger(2, FingerAction::Move, {0.31f, 0.5f});
    EXPECT_NEAR(Input::Stick(GamepadStick::Left).x, 0.24f, 0.01) << "a hundredth of 1920 units, out of 80";
    // The slight tilt of 0.24 still gives a direction of full length.
    EXPECT_EQ(Move(), glm::vec2(1, 0));
    // The drag is 0.2 of 1920, or 384 units, but the knob stops 80 from its centre.
    Finger(2, FingerAction::Move, {0.1f, 0.5f});
    EXPECT_NEAR(Part<UiRect>("Knob").AnchoredPosition().x, -80, 0.01);

    // While finger 2 holds the stick, another finger may neither steer it nor free it by lifting.
    Finger(3, FingerAction::Down, {0.2f, 0.4f});
    Finger(3, FingerAction::Move, {0.2f, 0.6f});
    Finger(3, FingerAction::Up, {0.2f, 0.6f});
    EXPECT_EQ(Move(), glm::vec2(-1, 0));

    // A cancelled touch has to free the stick just as a lifted one does, or the hero would run on.
    Finger(2, FingerAction::Cancel, {0.1f, 0.5f});
    EXPECT_EQ(Move(), glm::vec2(0));
}

TEST_F(ControlsTest, TheStickLandsUnderTheFingerWhateverTheScreensShape) {
    BootCamp();
    for (const glm::ivec2 size : {glm::ivec2(1024, 768), {2100, 900}}) {
        Screen::SetSize(size);
        RunFrames(2);
        Finger(1, FingerAction::Down, {0.3f, 0.5f});
        const glm::vec2 landed = glm::vec2(0.3f, 0.5f) * glm::vec2(size);
        EXPECT_NEAR(glm::distance(glm::vec2(Node("Stick").Position()), landed), 0, 0.5) << size.x;
        // Lifting the finger leaves the stick free for the next screen size.
        Finger(1, FingerAction::Up, {0.3f, 0.5f});
    }
}

TEST_F(ControlsTest, AGamepadMovesTheHeroWhileTheStickOnScreenLiesIdle) {
    BootCamp();
    const glm::vec3 start = Hero().Position();
    // The idle stick on screen must not overwrite this tilt with zero. The -0.6 comes out as a
    // full -1, towards negative z.
    Input::Post(StickEvent{GamepadStick::Left, {0, -0.6f}});
    RunSeconds(0.5);
    EXPECT_EQ(Move(), glm::vec2(0, -1));
    EXPECT_LT(Hero().Position().z, start.z - 0.5f);
}

TEST_F(ControlsTest, AStickHiddenWhileHeldIsFreeWhenItComesBack) {
    BootCamp();
    Finger(1, FingerAction::Down, {0.3f, 0.5f});
    Finger(1, FingerAction::Move, {0.3f, 0.7f});
    Tap(Key::I);
    // The inventory hides the controls, and that alone must stop the hero, since finger 1 is still
    // down.
    ASSERT_TRUE(RunUntil([] { return Move() == glm::vec2(0); }, 1));
    Finger(2, FingerAction::Down, {0.99f, 0.5f});
    // Finger 1 lifts while the stick is hidden, so the stick may not depend on this event to
    // become free for finger 3.
    Finger(1, FingerAction::Up, {0.3f, 0.7f});
    Tap(Key::I);
    RunSeconds(0.5);

    Finger(3, FingerAction::Down, {0.3f, 0.5f});
    Finger(3, FingerAction::Move, {0.3f, 0.3f});
    EXPECT_EQ(Move(), glm::vec2(0, -1));
}

TEST_F(ControlsTest, AnItemsButtonCountsDownCoolsDownAndEmpties) {
    BootCamp();
    const int slot = Resolve<EquipmentManager>()->GetStorageSlotIndex("Supplement");
    SharedLogicCommand::StorageModule::Insert("HealthPotion", 2, 1, "Equipment", slot);
    const Image& icon = Part<Image>("Supplement/Icon");
    const Image& cooldown = Part<Image>("Supplement/Cooldown");
    EXPECT_EQ(Part<Label>("Supplement/Count").Text(), "2");

    Hero().health().SetValue(1);
    mouse.Click(Node("Supplement"));
    RunSeconds(0.5);
    EXPECT_GT(Hero().health().Value(), 1);
    EXPECT_EQ(Part<Label>("Supplement/Count").Text(), "1");
    EXPECT_EQ(icon.Grey(), 1);
    EXPECT_FLOAT_EQ(Node("Supplement/Face").LocalScale().x, 0.9f);
    EXPECT_THAT(cooldown.FillAmount(), testing::AllOf(testing::Gt(0.5f), testing::Lt(1)));

    // The second potion has to wait for the end of the cooldown, which the icon shows by losing
    // its grey.
    ASSERT_TRUE(RunUntil([&] { return icon.Grey() == 0; }, 30));
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(Node("Supplement/Face").LocalScale().x, 1);

    Hero().health().SetValue(1);
    // The key uses the same slot as the button. This spends the last potion, so the icon and the
    // counter vanish.
    Tap(Key::Digit1);
    EXPECT_FALSE(icon.Object().IsActive());
    EXPECT_FALSE(Node("Supplement/Counter").IsActive());
    EXPECT_EQ(icon.Grey(), 1);
}

TEST_F(ControlsTest, HealthIsWrittenRoundedToEvenAndALowFillIsNotAnimated) {
    BootCamp();
    Qel::Unit::Resource& health = Hero().health();
    const Label& label = Part<Label>("Health/Label");
    const Image& lag = Part<Image>("Health/Lag");

    // Halves go to the even neighbour: 45.5 gives 46 but 44.5 gives 44, where rounding halves up
    // would give 45.
    health.SetValue(45.5f);
    EXPECT_THAT(label.Text(), testing::HasSubstr("46 / "));
    health.SetValue(44.5f);
    EXPECT_THAT(label.Text(), testing::HasSubstr("44 / "));
    EXPECT_GT(lag.FillAmount(), health.ValuePct());

    // At 5% the lagging bar has to match at once, with no frame run in between.
    health.SetValuePct(0.05f);
    EXPECT_FLOAT_EQ(lag.FillAmount(), health.ValuePct());

    Tap(Key::I);
    RunSeconds(0.5);
    // Health changes while the controls are hidden, so on their return the fill must show 0.8 and
    // not the 0.05 they were hidden with.
    health.SetValuePct(0.8f);
    Tap(Key::I);
    EXPECT_NEAR(Part<Image>("Health/Fill").FillAmount(), 0.8f, 0.01);
}

TEST_F(ControlsTest, TheDeveloperMenuLeadsBackToTheControls) {
    BootCamp();
    Hold(Key::Digit0);
    ASSERT_TRUE(Screens().IsScreenActive<DebugToolsScreen>());
    RunSeconds(0.5);

    mouse.Click(*Screens().Get<DebugToolsScreen>()->Object().FindDescendant("Exit"));
    RunSeconds(0.5);
    EXPECT_FALSE(Screens().IsScreenActive<DebugToolsScreen>());
    EXPECT_TRUE(Screens().IsScreenActive<UserControllsOverlay>());
}
