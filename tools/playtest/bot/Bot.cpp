/*
 * Decides what the hero does next and carries it out as one errand at a time. Each call of Think
 * finds the most urgent concern, keeps the running errand unless something more urgent has been
 * noticed, and otherwise starts the first errand offered for that concern that is not put off. The
 * play style picks the limits and the list of offers, and a person is also slowed by pauses before
 * noticing and before new work.
 */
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

Limits LimitsOf(PlayStyle style) {
    // A person's limits win when the style is both person and novice.
    if (style.IsPerson)
        return PersonLimits;
    return style.IsNovice ? NoviceLimits : Limits{};
}

// An errand's name without the place, as "break the Oak".
std::string_view KindOf(std::string_view errandName) {
    // A name without a place is returned whole, because substr accepts npos as a length. "break
    // the Oak at (3, 4)" gives "break the Oak".
    return errandName.substr(0, errandName.find(" at ("));
}

Routine After(double seconds, Routine steps) {
    Hands::Steer({});
    co_await Seconds(seconds);
    co_await std::move(steps);
}

Routine LookRound(double seconds) {
    Hands::Steer({});
    co_await Seconds(seconds);
}

} // namespace

Bot::Bot(PlayStyle style) : _style(style), _limits(LimitsOf(style)) {}

void Bot::Think() {
    if (_steps.IsRunning() && Time::UnscaledNow() > _deadline) {
        Log::Warning("Bot: {} gives up trying to {}",
                     Camp::IsOpen() ? Camp::Describe("the hero", Camp::Hero()) : "it", _errandName);
        // Replaces the rest set when the errand began, so that Begin passes on to other errands
        // for 45 seconds.
        _putOffUntil[_errandName] = Time::UnscaledNow() + RestAfterFailure;
        DropErrand();
    }

    const Concern concern = MostUrgentConcern();
    // A greater concern is a more urgent one. An equal or lesser one leaves the errand running and
    // makes the wait for noticing start over.
    if (_steps.IsRunning() && concern <= _concern) {
        _comingUp.reset();
        return;
    }
    // With no errand running there is nothing to be torn from, so the bot acts without this delay.
    if (_steps.IsRunning() && !HasNoticed(concern))
        return;
    DropErrand();
    Begin(concern);
}

void Bot::DropErrand() {
    _steps.Stop();
    Hands::LetGo();
}

Bot::Concern Bot::MostUrgentConcern() const {
    // Dialogs come first, so even a bot that stands idle answers them.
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
    // Nothing ranks above the concerns handled below. When the camp closes, their errand is
    // therefore dropped and no other takes its place.
    if (concern >= Concern::Nothing)
        return errands;

    // The order of the offers is their priority, since Begin takes the first that is not put off.
    Dialogs::OfferTidyingUp(errands);
    if (_style.IsNovice || _style.IsPerson) {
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

void Bot::OfferNoviceErrands(Errands& errands, Concern concern) const {
    Fighting::OfferBackingOff(errands, _limits);
    if (Camp::IsNight()) {
        Fighting::OfferKeepingToTheTree(errands, _limits);
    } else if (concern == Concern::Danger) {
        Fighting::OfferStandingFirm(errands, _limits);
    } else {
        // Applies only early in the day: with 30 seconds to lose and 12 gone, the hero stands for
        // 18.
        if (const double left = _limits.LostEachDay - Camp::SecondsOfDay(); left > 0)
            errands.push_back({"look round", left + 1, LookRound(left)});
        Working::OfferLooting(errands, LootRangeByDay, _limits.WorkRange);
        Planning::OfferToldSteps(errands, _limits);
        Fighting::OfferKeepingToTheTree(errands, _limits);
    }
}

// A person keeps at what he is doing for a while after something more urgent has come up.
bool Bot::HasNoticed(Concern concern) {
    const double now = Time::UnscaledNow();
    // Another concern restarts the wait. With a delay of 2 seconds, one first seen at 100 is
    // noticed from 102, provided it is still the most urgent.
    if (_comingUp != concern) {
        _comingUp = concern;
        _comingUpSince = now;
    }
    const double delay = concern == Concern::Night ? _limits.NightUnseen : _limits.Reaction;
    return now - _comingUpSince >= delay;
}

// By day a person stops to find the way whenever he turns to another kind of work, and takes longer over
// one that he has not done before. Loot he picks up as he goes.
Routine Bot::Prepare(const Errand& errand, Routine steps) {
    // Forgetting the kind means that the first chore after an interruption counts as a change of
    // work again.
    if (_concern != Concern::Chores)
        _kindOfWork.clear();
    const std::string kind(KindOf(errand.Name));
    if (_concern != Concern::Chores || errand.IsOnTheWay || kind == _kindOfWork)
        return steps;
    _kindOfWork = kind;
    double pause = _limits.Hesitation;
    if (_known.insert(kind).second)
        pause += _limits.Learning;
    // The pause is added to the deadline, so it does not use up the errand's patience.
    _deadline += pause;
    return pause > 0 ? After(pause, std::move(steps)) : std::move(steps);
}

void Bot::Begin(Concern concern) {
    const double now = Time::UnscaledNow();
    for (Errand& errand : ErrandsFor(concern)) {
        // A name not seen before gets 0 and so is free to start.
        double& putOffUntil = _putOffUntil[errand.Name];
        if (now < putOffUntil)
            continue;

        if (errand.Name != _errandName)
            Log::Info("Bot: at {:.0f} s, goes to {}", now, errand.Name);
        // The rest counts from the start of the errand and stays in force if the errand is
        // interrupted.
        putOffUntil = now + errand.Rest;
        _concern = concern;
        _comingUp.reset();
        _deadline = now + errand.Patience;
        // Prepare reads the concern and extends the deadline, so both must be set before this
        // call.
        Routine steps = Prepare(errand, std::move(errand.Steps));
        _errandName = errand.Name;
        _steps = RoutineScheduler::Start(std::move(steps), nullptr);
        return;
    }
}
