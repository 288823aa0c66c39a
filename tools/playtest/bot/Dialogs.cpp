/*
 * Gets screens out of the way by clicking their buttons, through errands that the bot then runs. A
 * dialog that waits gets a single answer after a pause, while a screen left open is clicked until
 * it has gone. Both choose their button by the same rule.
 */
#include "playtest/bot/Dialogs.h"

#include "core/di/ContainerHolder.h"
#include "engine/canvas/controls/Button.h"
#include "playtest/bot/Hands.h"
#include "screens/dialogs/GameOverScreen.h"
#include "screens/inventory/InventoryScreen.h"
#include "screens/trading/TradingDialog.h"
#include "ui/gui/Gui.h"
#include "ui/widgets/DefaultDialog.h"

namespace {

constexpr double ReadingTime = 1;

// The button to click, or else the whole screen, whose first will do.
const SceneObject& ChooseAnswer(const SceneObject& screen) {
    // In order of preference. Either may be null, which the loop below skips.
    std::vector<const SceneObject*> preferred{screen.FindDescendant("Cancel"),
                                              screen.FindDescendant("CloseButton")};
    // Here the second button of the dialog replaces both of the usual choices.
    if (screen.GetComponent<GameOverScreen>())
        preferred = {&screen.GetComponent<DefaultDialog>()->ButtonB().Object()};
    for (const SceneObject* button : preferred) {
        if (button && Hands::FindButton(*button))
            return *button;
    }
    return screen;
}

// One click and no more, since the next dialog may come up over this one.
Routine Answer(Ref<SceneObject> dialog) {
    // The dialog may close by itself during the pause, hence the test after it.
    co_await RealSeconds(ReadingTime);
    if (dialog)
        co_await Hands::ClickButton(ChooseAnswer(*dialog));
}

// The choice is made anew for each click, as buttons may become usable in the meantime. A click
// that finds none still waits a frame, so the loop cannot hold up the game, and the errand's
// patience bounds it.
Routine Dismiss(Ref<SceneObject> screen) {
    while (screen && screen->IsActiveInHierarchy())
        co_await Hands::ClickButton(ChooseAnswer(*screen));
}

template <typename T>
void OfferClosing(Errands& errands) {
    if (const T* screen = Resolve<Gui>()->Get<T>(); screen && screen->Object().IsActiveInHierarchy())
        errands.push_back({"close the " + screen->Object().Name(), 5, Dismiss(&screen->Object())});
}

} // namespace

bool Dialogs::IsOneWaiting() {
    return ContainerHolder::Container().IsRegistred<Gui>() && Resolve<Gui>()->AnyVisibleDialog();
}

void Dialogs::OfferAnswer(Errands& errands) {
    // There has to be a top dialog, so IsOneWaiting is to be asked first.
    SceneObject& dialog = Resolve<Gui>()->TopDialog()->Object();
    errands.push_back({"answer the " + dialog.Name(), 5, Answer(&dialog)});
}

void Dialogs::OfferTidyingUp(Errands& errands) {
    OfferClosing<DefaultDialog>(errands);
    OfferClosing<TradingDialog>(errands);
    OfferClosing<InventoryScreen>(errands);
}
