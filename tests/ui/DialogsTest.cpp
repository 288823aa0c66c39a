/*
 * Checks the message box and the default dialog as a player meets them: which texts and buttons
 * are visible, what a click does, and whether the dialog then stays, closes or ends the game. A
 * test shows a dialog, runs frames, clicks with the simulated mouse and reads the labels or asks
 * the gui which dialog is on top. The base fixture also registers a player, whose ids feed the
 * identity line. A second fixture opens an offscreen window, takes pictures and looks for texts
 * that overflow.
 */
#include "core/di/ContainerHolder.h"
#include "engine/Application.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/render/RenderSystem.h"
#include "support/engine/Screenshots.h"
#include "support/game/UiTest.h"
#include "ui/messagebox/GenericMessageBoxScreen.h"
#include "ui/widgets/DefaultDialog.h"
#include "utils/IPlayerIdProvider.h"

using testing::ElementsAre;

namespace {

// Both ids start out empty, which leaves the device's name to identify the player until a test
// sets one.
struct Player final : Tracked, IPlayerIdProvider {
    Guid Id;
    int32_t Short = 0;

    Guid PlayerId() override { return Id; }
    void SetPlayerId(const Guid& id) override { Id = id; }
    int32_t ShortId() override { return Short; }
    std::string DeviceId() override { return "device"; }
};

class Dialogs : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The message box gets at the player through the container, so this has to be in place
        // before a box shows the identity line.
        ContainerHolder::Container().RegisterInstance<IPlayerIdProvider>(player);
    }

    // Expects the box to be found, as the result is dereferenced at once. The frames bring it to a
    // state in which it can be clicked.
    GenericMessageBoxScreen& ShowBox(const GenericMessageBoxDef& def) {
        GenericMessageBoxScreen& box = *GenericMessageBoxScreen::Show(def);
        RunFrames();
        return box;
    }

    // Labels on hidden parts do not turn up, so the list also tells which parts are switched on.
    static std::vector<std::string> VisibleTexts(const Component& dialog) {
        std::vector<std::string> texts;
        for (const Label* label : dialog.Object().GetComponentsInChildren<Label>())
            texts.push_back(label->Text());
        return texts;
    }

    std::shared_ptr<Player> player = std::make_shared<Player>();
};

TEST_F(Dialogs, AnActionMaySetUpAnewTheBoxItCameFrom) {
    std::string answer;
    const auto askAgain = [&answer, question = std::string("Do you really mean to leave the camp?")] {
        GenericMessageBoxScreen::Show(
            {.Caption = question, .ButtonBLabel = "Yes", .ButtonBAction = [&answer] { answer += " Yes."; }});
        // The box has been given new actions by now, yet this one is still running and reads its
        // own capture. That works only while the box keeps the running action alive until it
        // returns.
        answer = question;
    };
    auto& box = ShowBox({.Caption = "Leave?",
                         .Description = "Night is near.",
                         .Icon = "Alert",
                         .ButtonALabel = "Leave",
                         .ButtonAAction = askAgain});
    EXPECT_THAT(VisibleTexts(box), ElementsAre("Leave?", "Night is near.", "Leave"));
    EXPECT_TRUE(Node(box, "Icon").IsActive());

    mouse.Click(Node(box, "ButtonA"));
    // The second Show set up the same box again, and the click that led to it did not close it
    // afterwards.
    EXPECT_EQ(gui->TopDialog(), &box);
    // Nothing of the first set-up remains: the description, the icon and button A are gone.
    EXPECT_THAT(VisibleTexts(box), ElementsAre(answer, "Yes"));
    EXPECT_FALSE(Node(box, "Icon").IsActive());

    mouse.Click(Node(box, "ButtonB"));
    EXPECT_EQ(answer, "Do you really mean to leave the camp? Yes.");
    EXPECT_FALSE(gui->AnyVisibleDialog());
}

TEST_F(Dialogs, ATapDismissesABoxOnlyWithATapActionAndAutoHide) {
    auto& box = ShowBox({.Caption = "Wait"});
    // Without a tap action this tap does nothing, and the box is still there for the next steps.
    mouse.Click({5, 5});
    // Switches hiding off for one second. Until then a tap still runs its action, but neither the
    // tap nor Close takes the box away.
    box.SetAutoHide(false, 1);
    int taps = 0;
    box.Setup({.TapAnywhereAction = [&] { ++taps; }});
    mouse.Click({5, 5});
    box.Close();
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(gui->TopDialog(), &box);

    RunSeconds(1);
    // The second is over, so this tap counts and closes. It lands on the panel itself, which is
    // part of "anywhere".
    mouse.Click(Node(box, "Panel"));
    EXPECT_EQ(taps, 2);
    EXPECT_FALSE(gui->AnyVisibleDialog());
}

TEST_F(Dialogs, TheIdentityLinePrefersTheShortIdToThePlayerIdToTheDevice) {
    // The identity is the last label. Each call shows the box again, so it picks up the ids set
    // just before.
    const auto line = [&] { return VisibleTexts(ShowBox({.ShowIdentity = true})).back(); };
    EXPECT_EQ(line(), "ID: device");
    player->Id = Guid::Parse("0a1b2c3d-0000-4000-8000-00000000abcd");
    EXPECT_EQ(line(), "ID: 0a1b2c3d-0000-4000-8000-00000000abcd");
    player->Short = 5;
    EXPECT_EQ(line(), "ID: 5");
}

TEST_F(Dialogs, ClosingABoxThatCannotBeClosedQuits) {
    ShowBox({.Caption = "Banned", .CantClose = true}).Close();
    RunFrames();
    EXPECT_TRUE(Application::IsQuitting());
    EXPECT_EQ(Application::ExitCode(), 1);
}

TEST_F(Dialogs, TheTemplateOverrideReplacesOnlyTheDefault) {
    *GenericMessageBoxScreen::DefaultTemplateOverride = "Fancy";
    // An empty name asks for the default, which is what the override changes. A name that is given
    // stays.
    EXPECT_EQ(GenericMessageBoxScreen::GetTemplateName(""), "Fancy");
    EXPECT_EQ(GenericMessageBoxScreen::GetTemplateName("Plain"), "Plain");
    // There is no template called Fancy, so Show returns null and two errors are logged, one for
    // the search and one for the result.
    EXPECT_EQ(GenericMessageBoxScreen::Show(GenericMessageBoxDef{}), nullptr);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Cannot find screen Fancy", "Screen is null!!!"));
}

TEST_F(Dialogs, AButtonOfTheDefaultDialogClosesItOnlyIfItHasAnAction) {
    const Ref<DefaultDialog> dialog = gui->Show<DefaultDialog>(GuiScreenType::Dialog);
    std::string pressed;
    // This first set-up must leave no trace: neither its text nor its action may come back after
    // the next one.
    dialog->Setup("Old", "", "Old", [&] { pressed += "old"; });
    dialog->Setup("", "Sell it?", "Idle", {}, "Sell", [&] {
        // Clears the dialog's actions while one of them is running. The next line still uses a
        // capture, so the action has to outlive the reset.
        dialog->Reset();
        pressed += "sell";
    });
    RunFrames();
    EXPECT_THAT(VisibleTexts(*dialog), ElementsAre("Sell it?", "Idle", "Sell"));

    mouse.Click(dialog->ButtonA());
    // The button without an action left the dialog open. A fatal check, because the next line
    // dereferences the dialog.
    ASSERT_TRUE(dialog);
    mouse.Click(dialog->ButtonB());
    EXPECT_EQ(pressed, "sell");
    EXPECT_FALSE(dialog);
}

TEST_F(Dialogs, TheCloseButtonStillWorksOnAReusedDialog) {
    const Ref<DefaultDialog> dialog = gui->Show<DefaultDialog>(GuiScreenType::Dialog);
    // Hiding keeps the object, so the next Show hands out the same dialog, and its close button
    // must still be connected.
    gui->Hide<DefaultDialog>();
    gui->Show<DefaultDialog>(GuiScreenType::Dialog)->Setup("Hello", "");
    RunFrames();
    mouse.Click(Node(*dialog, "CloseButton"));
    EXPECT_FALSE(dialog);
}

class DrawnDialogs : public Dialogs {
protected:
    void Configure(EngineOptions& options) override {
        options.Window = WindowOptions{.Size = {960, 720}, .Offscreen = true};
    }

    void ExpectTidy(const Component& dialog) {
        // Half a second passes without drawing each frame, as a picture is needed only at the end.
        RenderSystem::Instance().SetDrawsEveryFrame(false);
        RunSeconds(0.5);
        TakeScreenshot(dialog.Object().Name());
        for (const Label* label : dialog.Object().GetComponentsInChildren<Label>())
            EXPECT_FALSE(label->Overflows()) << label->Text();
        // Leaves an empty screen for the next dialog.
        gui->CloseAllWindows();
    }
};

TEST_F(DrawnDialogs, LongTextsFitTheNarrowestScreen) {
    const std::string caption = "Die Verbindung wurde unterbrochen";
    const std::string text = "Der Server ist nicht erreichbar. Prüfe deine Internetverbindung und versuche "
                             "es in ein paar Minuten noch einmal.";
    // Icon, both buttons and identity line are shown together, which leaves the texts the least
    // room.
    ExpectTidy(ShowBox({.Caption = caption,
                        .Description = text,
                        .Icon = "Alert",
                        .ButtonALabel = "Erneut versuchen",
                        .ButtonBLabel = "Abbrechen",
                        .ShowIdentity = true}));

    DefaultDialog& dialog = *gui->Show<DefaultDialog>(GuiScreenType::Dialog);
    dialog.Setup(caption, text, "Erneut versuchen", {}, "Abbrechen");
    ExpectTidy(dialog);
}

} // namespace
