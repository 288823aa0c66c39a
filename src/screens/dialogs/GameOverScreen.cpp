/*
 * Fills in the two-button dialog shown after a death and wires both ways of restarting the active
 * scene. AttachDialog must run first: it resolves the services, builds the callbacks and stores
 * the dialog that OnLateFrame then updates.
 */
#include "screens/dialogs/GameOverScreen.h"

#include "backbone/commands/SharedLogicCommand.h"
#include "core/di/ContainerHolder.h"
#include "engine/canvas/controls/Button.h"
#include "screens/ads/AdsManager.h"
#include "startup/SceneManagerService.h"
#include "ui/localization/ILocalization.h"
#include "ui/widgets/DefaultDialog.h"
#include "units/items/InventoryManager.h"

void GameOverScreen::AttachDialog(DefaultDialog& dialog) {
    _defaultDialog = &dialog;
    // Injection comes before the lambdas, which copy the storage id and the ads manager out of
    // this component.
    BuildUp(this);

    // The dialog, and this component with it, is gone by the time a video ends.
    const auto relaunchEmptyHanded = [inventoryId = _inventoryManager->StorageId()] {
        SharedLogicCommand::StorageModule::DropStorage(inventoryId);
        RelaunchLevel();
    };
    const auto showVideo = [ads = _adsManager, relaunchEmptyHanded] {
        ads->ShowAd(&GameOverScreen::RelaunchLevel, relaunchEmptyHanded, relaunchEmptyHanded);
    };

    dialog.Setup(_loc->Get("ui/gameOver/Title"), _loc->Get("ui/gameOver/Description"),
                 _loc->Get("ui/gameOver/ContinueBtn"), relaunchEmptyHanded,
                 _loc->Get("ui/gameOver/ShowAdsBtn"), showVideo);
    // UIManager asks CanClose before it closes a default dialog, so the back key cannot skip the
    // choice.
    dialog.SetCanClose(false);
    // The video button starts disabled, and OnLateFrame enables it once an ad is ready.
    dialog.ButtonB().Interactable = false;
}

// Static, with the service resolved on each call, so a callback can use it without a live
// component.
void GameOverScreen::RelaunchLevel() {
    const auto sceneManager = Resolve<SceneManagerService>();
    sceneManager->LoadScene(sceneManager->ActiveScene(), true);
}

void GameOverScreen::ResetInventory() const {
    SharedLogicCommand::StorageModule::DropStorage(_inventoryManager->StorageId());
}

void GameOverScreen::OnLateFrame() {
    // Checked every frame, since an ad's readiness can change while the dialog is open.
    if (_defaultDialog)
        _defaultDialog->ButtonB().Interactable = _adsManager && _adsManager->IsAdsReady();
}
