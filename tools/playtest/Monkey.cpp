/*
 * Plays the game with random input, in turns with rests between them. The caller asks WantsTurn
 * and then calls TakeTurn, which starts a routine that repeats random acts until its time is up.
 * Every choice draws from the one seeded generator, so adding, removing or reordering a draw
 * changes all that follow.
 */
#include "playtest/Monkey.h"

#include "app/scene/HeroProvider.h"
#include "engine/canvas/controls/Control.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "playtest/bot/Hands.h"
#include "ui/drag/IDragItem.h"
#include "units/unit/GameUnit.h"

namespace {

constexpr float LongestTurn = 20;
constexpr float LongestRest = 20;
constexpr float ChanceOfDeath = 0.3f;

// The developers' key is left out: its screens may do anything to a game.
constexpr std::array Keys{Hands::AttackKey, Hands::EatKey, Hands::WhirlKey, Hands::HornKey, Hands::BagKey};

} // namespace

bool Monkey::WantsTurn() const {
    return !IsPlaying() && Time::UnscaledNow() >= _nextTurn;
}

void Monkey::TakeTurn() {
    // Both times are fixed at the start: at 100, a turn of 12 and a rest of 5 give an end at 112
    // and the next turn from 117. The last act may run past the end, which is why WantsTurn also
    // checks that no turn is running.
    const double end = Time::UnscaledNow() + _random.Range(0.0f, LongestTurn);
    _nextTurn = end + _random.Range(0.0f, LongestRest);
    _turn = RoutineScheduler::Start(Play(end), nullptr);
}

Routine Monkey::Play(double end) {
    const glm::ivec2 screenSize = Screen::Size();
    while (Time::UnscaledNow() < end)
        co_await Act();
    // An act may have resized the window, so the size from before the turn is put back.
    Screen::SetSize(screenSize);
    Hands::LetGo();
}

Routine Monkey::Act() {
    const int roll = _random.Range(0, 100);
    if (roll < 25) {
        Hands::Steer(_random.OnUnitSphere());
        co_await Wait(2);
    } else if (roll < 49) {
        Hands::Tap(AnyKey());
    } else if (roll < 50) {
        // Seldom, since it leads to the way out of the game.
        Hands::Tap(Key::Escape);
    } else if (roll < 72) {
        co_await Hands::Click(PlaceOfAny<Control>());
    } else if (roll < 78) {
        co_await Hands::Click(AnyPlace());
    } else if (roll < 94) {
        // Rolls 78 to 89 start on an item and 90 to 93 anywhere; even rolls aim at an item. So 83
        // drags an item to a random place.
        const glm::vec2 from = roll < 90 ? PlaceOfAny<IDragItem>() : AnyPlace();
        const glm::vec2 to = roll % 2 == 0 ? PlaceOfAny<IDragItem>() : AnyPlace();
        // What comes next is not waited for, so keys are pressed in the middle of drags.
        RoutineScheduler::Start(Hands::Drag(from, to), nullptr);
        co_await Wait(1);
    } else if (roll < 95) {
        if (Game::Unit* hero = FindHero(); hero && hero->IsAlive() && _random.Value() < ChanceOfDeath)
            hero->Die();
    } else if (roll < 98) {
        // Drawn in a statement of its own, because C++ does not fix the order in which arguments
        // are evaluated, and the draws must keep theirs.
        const glm::vec2 place = AnyPlace();
        co_await Hands::TurnWheel(place, _random.Range(-5.0f, 5.0f));
    } else if (roll < 99) {
        const int width = _random.Range(320, 2560);
        Screen::SetSize({width, _random.Range(240, 1440)});
    } else {
        Input::Post(FocusEvent{false});
        co_await Wait(1);
        Input::Post(FocusEvent{true});
    }
    co_await Wait(0.1f);
}

Routine Monkey::Wait(float longest) {
    co_await RealSeconds(_random.Range(0.0f, longest));
}

Key Monkey::AnyKey() {
    return Keys[_random.Range(0, static_cast<int>(Keys.size()))];
}

glm::vec2 Monkey::AnyPlace() {
    return glm::vec2{_random.Value(), _random.Value()} * glm::vec2(Screen::Size());
}

template <typename Widget>
glm::vec2 Monkey::PlaceOfAny() {
    const std::vector<Widget*> widgets = Scene::FindAll<Widget>();
    if (widgets.empty())
        return AnyPlace();
    Widget* widget = widgets[_random.Range(0, static_cast<int>(widgets.size()))];
    // A widget type may be an interface that is no Component itself, hence the cast across. It
    // throws for an object that is not one.
    return Hands::PlaceOf(dynamic_cast<Component&>(*widget).Object());
}
