/*
 * Opens the rating dialog when the asking level is completed and no rating is recorded yet. Load
 * subscribes only while that can still happen, and Unload ends the subscription.
 */
#include "screens/rating/RateUsService.h"

#include "backbone/commands/SharedLogicCommand.h"
#include "rules/progress/AnalyticsModule.h"
#include "screens/rating/RateUsScreen.h"
#include "ui/gui/Gui.h"
#include "world/night/TowerDefenseService.h"

namespace {

constexpr int AskingLevel = 2;

} // namespace

void RateUsService::Load() {
    if (_tdService->CurrentLevel() <= AskingLevel && !_analyticsModule->RateUsPassed())
        _tdService->OnLevelFinished.Subscribe(this, &RateUsService::OnLevelFinished);
}

void RateUsService::Unload() {
    _tdService->OnLevelFinished.Unsubscribe(this, &RateUsService::OnLevelFinished);
}

void RateUsService::OnLevelFinished(TDLevelStatus status) const {
    // Checked again here, as the level and the flag can change after Load.
    if (status != TDLevelStatus::Completed || _tdService->CurrentLevel() != AskingLevel ||
        _analyticsModule->RateUsPassed())
        return;
    // The flag is set on the choice of a star, so closing without one leaves the question open.
    if (auto* screen = _gui->Show<RateUsScreen>(GuiScreenType::Dialog))
        screen->Setup([] { SharedLogicCommand::AnalyticsModule::SetRateUsPassed(true); }, {});
}
