#include "playtest/bot/Bot.h"

#include "base/Log.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Time.h"
#include "playtest/bot/Camp.h"
#include "playtest/bot/Dialogs.h"
#include "playtest/bot/Fighting.h"
#include "playtest/bot/Hands.h"
#include "playtest/bot/Outfitting.h"
#include "playtest/bot/Planning.h"
#include "playtest/bot/Trading.h"
#include "playtest/bot/Working.h"
#include "units/unit/GameUnit.h"

namespace {

constexpr double RestAfterFailure = 45;
constexpr float LootRangeByDay = 14;
// A newcomer works no farther from the Holy Tree.
constexpr float NoviceRange = 25;

} // namespace

void Bot::Think() {
    if (_steps.IsRunning() && Time::UnscaledNow() > _deadline) {
        Log::Warning("Bot: {} gives up trying to {}",
                     Camp::IsOpen() ? Camp::Describe("the hero", Camp::Hero()) : "it", _errandName);
        _putOffUntil[_errandName] = Time::UnscaledNow() + RestAfterFailure;
        DropErrand();
    }

    const Concern concern = MostUrgentConcern();
    if (_steps.IsRunning() && concern <= _concern)
        return;
    DropErrand();
    Begin(concern);
}

void Bot::DropErrand() {
    _steps.Stop();
    Hands::LetGo();
}

Bot::Concern Bot::MostUrgentConcern() const {
    if (Dialogs::IsOneWaiting())
        return Concern::Dialog;
    if (_style.StandsIdle || !Camp::IsOpen())
        return Concern::Nothing;
    if (Fighting::IsInDanger())
        return Concern::Danger;
    return Camp::IsNight() ? Concern::Night : Concern::Chores;
}

Errands Bot::ErrandsFor(Concern concern) const {
    Errands errands;
    if (concern == Concern::Dialog)
        Dialogs::OfferAnswer(errands);
    if (concern >= Concern::Nothing)
        return errands;

    Dialogs::OfferTidyingUp(errands);
    if (_style.IsNovice) {
        OfferNoviceErrands(errands, concern);
    } else if (concern == Concern::Danger) {
        Fighting::OfferSelfDefence(errands);
    } else if (concern == Concern::Night) {
        Outfitting::OfferRearming(errands);
        Fighting::OfferNightWatch(errands);
    } else {
        Working::OfferLooting(errands, LootRangeByDay);
        Outfitting::OfferDressing(errands);
        Trading::OfferVisits(errands);
        Planning::OfferNextSteps(errands, _style.SkipsTowers);
        Fighting::OfferEarlyNight(errands);
    }
    return errands;
}

void Bot::OfferNoviceErrands(Errands& errands, Concern concern) {
    if (Camp::IsNight()) {
        Fighting::OfferKeepingToTheTree(errands);
    } else if (concern == Concern::Danger) {
        Fighting::OfferStandingFirm(errands);
    } else {
        Working::OfferLooting(errands, LootRangeByDay, NoviceRange);
        Planning::OfferToldSteps(errands, NoviceRange);
        Fighting::OfferKeepingToTheTree(errands);
    }
}

void Bot::Begin(Concern concern) {
    const double now = Time::UnscaledNow();
    for (Errand& errand : ErrandsFor(concern)) {
        double& putOffUntil = _putOffUntil[errand.Name];
        if (now < putOffUntil)
            continue;

        if (errand.Name != _errandName)
            Log::Info("Bot: at {:.0f} s, goes to {}", now, errand.Name);
        putOffUntil = now + errand.Rest;
        _concern = concern;
        _errandName = errand.Name;
        _deadline = now + errand.Patience;
        _steps = RoutineScheduler::Start(std::move(errand.Steps), nullptr);
        return;
    }
}
