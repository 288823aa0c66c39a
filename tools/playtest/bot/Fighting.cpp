#include "playtest/bot/Fighting.h"

#include "playtest/bot/Belongings.h"
#include "playtest/bot/Camp.h"
#include "playtest/bot/Hands.h"
#include "playtest/bot/Walker.h"
#include "playtest/bot/Working.h"
#include "units/skills/WhirlWind.h"
#include "units/stats/Resource.h"
#include "units/unit/GameUnit.h"

namespace {

// Metres. Mobs are met within the guarded range of the tree, which is where the towers are.
constexpr float DangerRange = 4;
constexpr float GuardedRange = 22;
constexpr float SwordReach = 1.5f;
constexpr float WhirlReach = 3;
constexpr float LootRange = 9;
constexpr float PostReach = 4;

// Shares of the hero's health.
constexpr float Hungry = 0.6f;
constexpr float Desperate = 0.25f;

constexpr int CrowdForWhirl = 3;
constexpr int CrowdForHorn = 5;
// More would only get in the way.
constexpr int LargestEscort = 4;
// A quick player's five presses a second.
constexpr int FramesBetweenPresses = 6;

float Health() {
    return Camp::Hero().health().ValuePct();
}

void Eat() {
    if (Health() < Hungry && Belongings::IsReady(EqpSlotTypes::Supplement))
        Hands::Tap(Hands::EatKey);
}

void UseSupplies() {
    Eat();
    const bool isPressed =
        Health() < Hungry || Camp::CountEnemies(Camp::Hero().Position(), GuardedRange) >= CrowdForHorn;
    if (Camp::IsNight() && isPressed && Camp::CountAllies() < LargestEscort &&
        Belongings::IsReady(EqpSlotTypes::Unit))
        Hands::Tap(Hands::HornKey);
}

void Strike() {
    const Game::Unit& hero = Camp::Hero();
    const WhirlWind* whirl = hero.GetSkill<WhirlWind>();
    const bool isWorthWhirl = whirl && whirl->CheckUse() == ActiveSkill::UseFeedback::Success &&
                              Camp::CountEnemies(hero.Position(), WhirlReach) >= CrowdForWhirl;
    Hands::Tap(isWorthWhirl ? Hands::WhirlKey : Hands::AttackKey);
}

// The game aims each blow at the nearest enemy, so the hero strikes whoever is in reach on his way.
Routine Fight(Ref<Qel::Unit> foe) {
    Walker walker;
    for (int frame = 0; foe && foe->IsAlive() && Health() > Desperate; ++frame) {
        const glm::vec3 position = Camp::Hero().Position();
        const Qel::Unit* nearest = Camp::NearestEnemy(position, DangerRange);
        const bool isInReach = nearest && Camp::DistanceTo(*nearest) < nearest->Radius() + SwordReach;
        if (isInReach) {
            Hands::Steer({});
            walker = {};
        } else {
            walker.StepTowards(nearest ? nearest->Position() : foe->Position());
        }
        if (frame % FramesBetweenPresses == 0) {
            UseSupplies();
            if (isInReach)
                Strike();
        }
        co_await NextFrame();
    }
}

// Round and round the Holy Tree, which draws a pursuer past the towers.
Routine Retreat() {
    constexpr float Radius = 10;
    constexpr float DegreesAhead = 50;
    Walker walker;
    for (int frame = 0; Health() < 2 * Desperate; ++frame) {
        const glm::vec3 outwards = Normalized(Camp::Hero().Position() - Camp::TreePosition());
        walker.StepTowards(Camp::TreePosition() + AngleAxis(DegreesAhead, Axis::Up) * outwards * Radius);
        if (frame % FramesBetweenPresses == 0)
            UseSupplies();
        co_await NextFrame();
    }
}

// Away from the nearest foe until the wounds have closed, as one who has not learnt to eat in a fight.
Routine BackOff() {
    constexpr float Recovered = 0.95f;
    constexpr float Distance = 12;
    Walker walker;
    while (Health() < Recovered) {
        const glm::vec3 position = Camp::Hero().Position();
        if (const Qel::Unit* foe = Camp::NearestEnemy(position, Distance))
            walker.StepTowards(position + Normalized(position - foe->Position()) * Distance);
        else
            Hands::Steer({});
        co_await NextFrame();
    }
}

// A second at a time, to look round in between.
Routine StandGuard() {
    Walker walker;
    UseSupplies();
    for (int frame = 0; frame < 30; ++frame) {
        if (Camp::Distance(Camp::Hero().Position(), Camp::TreePosition()) > PostReach)
            walker.StepTowards(Camp::TreePosition());
        else
            Hands::Steer({});
        co_await NextFrame();
    }
}

// Goes up to the nearest enemy within a ring round the post and strikes it, and otherwise back to the post.
// One who is slow to react looks round only now and then, and loses his foe from sight when it falls until
// he does. A second at a time, to look round in between.
Routine HoldGround(glm::vec3 post, float ring, Limits limits) {
    Walker walker;
    Ref<Qel::Unit> seen;
    for (int frame = 0; frame < 30; ++frame) {
        if (frame % (limits.ReactionFrames() + 1) == 0)
            seen = Camp::NearestEnemy(post, ring);
        const Qel::Unit* foe = seen && seen->IsAlive() ? seen.Get() : nullptr;
        const bool isInReach = foe && Camp::DistanceTo(*foe) < foe->Radius() + SwordReach;
        if (foe && !isInReach)
            walker.StepTowards(foe->Position());
        else if (!foe && Camp::Distance(Camp::Hero().Position(), post) > PostReach)
            walker.StepTowards(post);
        else
            Hands::Steer({});
        if (frame % limits.FramesBetweenPresses == 0) {
            Eat();
            if (isInReach)
                Hands::Tap(Hands::AttackKey);
        }
        co_await NextFrame();
    }
}

// At the last level the tree has no button, and the day has to run its course.
Routine CallTheNight() {
    co_await WalkTo(Camp::TreePosition(), PostReach);
    co_await Seconds(1);
    co_await Hands::ClickButton(Camp::Markers());
}

void OfferFight(Errands& errands, Qel::Unit* foe) {
    if (Health() <= Desperate)
        errands.push_back({"get away", 60, Retreat()});
    else if (foe)
        errands.push_back({Camp::Describe("fight the " + foe->Id(), *foe), 60, Fight(foe)});
}

} // namespace

bool Fighting::IsInDanger() {
    return Camp::NearestEnemy(Camp::Hero().Position(), DangerRange);
}

void Fighting::OfferSelfDefence(Errands& errands) {
    OfferFight(errands, Camp::NearestEnemy(Camp::Hero().Position(), DangerRange));
}

void Fighting::OfferNightWatch(Errands& errands) {
    OfferFight(errands, Camp::NearestMob(Camp::TreePosition(), GuardedRange));
    if (Camp::Distance(Camp::Hero().Position(), Camp::TreePosition()) < GuardedRange)
        Working::OfferLooting(errands, LootRange);
    errands.push_back({"stand guard", 5, StandGuard()});
}

void Fighting::OfferBackingOff(Errands& errands, const Limits& limits) {
    if (Health() < limits.BacksOffBelow)
        errands.push_back({"back off", 60, BackOff()});
}

void Fighting::OfferStandingFirm(Errands& errands, const Limits& limits) {
    errands.push_back({"stand firm", 5, HoldGround(Camp::Hero().Position(), DangerRange, limits)});
}

void Fighting::OfferKeepingToTheTree(Errands& errands, const Limits& limits) {
    errands.push_back(
        {"keep to the tree", 5, HoldGround(Camp::TreePosition(), PostReach + SwordReach, limits)});
}

void Fighting::OfferEarlyNight(Errands& errands) {
    errands.push_back({"call the night", 40, CallTheNight()});
}
