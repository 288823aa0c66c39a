/*
 * Switches between day and night and does what each change calls for. Load() subscribes to the
 * level events and enters the first period; later changes pass through SetTDPeriod(), which calls
 * OnTDPeriodChanged() only when the period differs. By day RunDay() counts the timer up frame by
 * frame until it asks for night; at night no routine runs, and the end of the level brings the day
 * back.
 */
#include "world/night/TDLifeCycleService.h"

#include "app/resources/ResourceLoaderService.h"
#include "app/resources/ResourcePath.h"
#include "base/Log.h"
#include "core/sharedlogic/definitions/TowerDefenseDefs.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Time.h"
#include "screens/floating/FloatingTextsSystem.h"
#include "ui/gui/Gui.h"
#include "ui/localization/ILocalization.h"
#include "utils/EngineEventsProvider.h"
#include "world/night/TDWatches.h"
#include "world/night/TowerDefenseService.h"

namespace {

// Seconds before nightfall.
constexpr float WarningLead = 20;
constexpr float MusicFadeLead = 10;

constexpr float MusicFadeOutSeconds = 4;

} // namespace

void TDLifeCycleService::Load() {
    PlaceWatches();
    _tdService->OnLevelFinished.Subscribe(this, [this] { SetTDPeriod(TDPeriodType::Day); });
    _tdService->OnLevelStarted.Subscribe(this, [this] { SetTDPeriod(TDPeriodType::Night); });
    // Called directly, since SetTDPeriod() would do nothing for Day while the period still has
    // that initial value.
    OnTDPeriodChanged();
}

void TDLifeCycleService::Unload() {
    _tdService->OnLevelFinished.UnsubscribeAll(this);
    _tdService->OnLevelStarted.UnsubscribeAll(this);
    // RunDay() is started through the events provider and uses this service, so it must not run on
    // after the unload.
    _updateRoutine.Stop();
}

void TDLifeCycleService::SetTDPeriod(TDPeriodType period) {
    if (std::exchange(_tdPeriod, period) != period)
        OnTDPeriodChanged();
}

float TDLifeCycleService::DayLength() const {
    return LevelDayLength().value_or(DefaultDayLength);
}

std::optional<float> TDLifeCycleService::LevelDayLength() const {
    const TDLevelDef* level = _tdService->CurrentLevelDef();
    return level && level->DayLength > 0 ? std::optional<float>(level->DayLength) : std::nullopt;
}

void TDLifeCycleService::PlaceWatches() const {
    // The canvas outlives a reload of the camp, and with it the clock of the last one.
    if (const auto* old = Scene::Find<TDWatches>(Search::IncludeInactive))
        Destroy(old->Object());
    _resourceLoader->LoadResourceOnScene<TDWatches>(ResourcePath::TowerDefense::TDWatches,
                                                    &_gui->Canvas().Object());
}

void TDLifeCycleService::OnTDPeriodChanged() {
    _timer = 0;
    _updateRoutine.Stop();
    if (_tdPeriod == TDPeriodType::Day) {
        _updateRoutine = _eventsProvider->StartRoutine(RunDay());
    } else {
        _tdService->StartNextLevel();
        Notify("notification/nightHasCome");
    }
    _timesOfDayContainer->ChangeTo(_tdPeriod);
}

Routine TDLifeCycleService::RunDay() {
    if (!LevelDayLength())
        Log::Warning("Level {} has no day length, so its days last {} s", _tdService->CurrentLevel(),
                     DefaultDayLength);

    bool hasWarned = false;
    bool hasFadedMusic = false;
    while (true) {
        _timer += Time::DeltaTime();
        // For a day of 300 seconds the warning comes after 280, the music fade after 290 and the
        // night after 300. A day shorter than 20 seconds warns at once.
        if (_timer > DayLength() - WarningLead && !std::exchange(hasWarned, true))
            Notify("notification/nightIsComing");
        if (_timer > DayLength() - MusicFadeLead && !std::exchange(hasFadedMusic, true))
            Audio::FadePlaylist(0, MusicFadeOutSeconds);
        if (_timer > DayLength())
            break;
        co_await NextFrame();
    }
    // Comes last because it stops the very routine that is making the call.
    SetTDPeriod(TDPeriodType::Night);
}

void TDLifeCycleService::Notify(std::string_view key) const {
    _floatingTextsSystem->PlayNotification(_localization->Get(key));
}
