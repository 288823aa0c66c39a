/*
 * Watches unit deaths between Load and Unload, and once the hero dies, waits, clears the screens
 * and shows the game-over dialog.
 */
#include "startup/GameLoopService.h"

#include "app/scene/HeroProvider.h"
#include "engine/audio/Audio.h"
#include "screens/controls/UserControllsOverlay.h"
#include "screens/dialogs/GameOverScreen.h"
#include "screens/inventory/InventoryScreen.h"
#include "screens/trading/TradingDialog.h"
#include "ui/gui/Gui.h"
#include "ui/widgets/DefaultDialog.h"
#include "units/unit/GameUnit.h"
#include "utils/EngineEventsProvider.h"

void GameLoopService::Load() {
    Qel::Unit::Events::onDies.Subscribe(this, &GameLoopService::OnUnitDies);
}

void GameLoopService::Unload() {
    Qel::Unit::Events::onDies.Unsubscribe(this, &GameLoopService::OnUnitDies);
}

void GameLoopService::OnUnitDies(const Qel::Unit& unit) {
    // Compares addresses, so only this very unit counts; while there is no hero, nothing matches.
    // The routine is started on the events provider.
    if (&unit == _heroProvider->Hero())
        _eventsProvider->StartRoutine(GameOver());
}

Routine GameLoopService::GameOver() {
    co_await Seconds(GameOverScreenDelayTime);
    _gui->Close<UserControllsOverlay>();
    _gui->Close<InventoryScreen>();
    // Dismiss and not Close, because Close would bring back the controls that were closed just
    // above.
    if (TradingDialog* trading = _gui->Get<TradingDialog>())
        trading->Dismiss();

    DefaultDialog& dialog = *_gui->Show<DefaultDialog>(GuiScreenType::Dialog);
    dialog.Object().AddComponent<GameOverScreen>().AttachDialog(dialog);
    Audio::Play("sound_hero_death_02");
}
