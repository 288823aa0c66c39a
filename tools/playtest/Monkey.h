#pragma once

#include "engine/input/Controls.h"
#include "engine/scene/Random.h"
#include "engine/scene/Routine.h"

// Presses, clicks and drags at random, and now and then resizes the window or kills the hero. It
// finds the states that neither the bot nor a sensible player would get the game into.
class Monkey {
public:
    explicit Monkey(uint64_t seed) : _random(seed) {}

    bool WantsTurn() const;
    // A turn ends by itself, with nothing held.
    void TakeTurn();
    bool IsPlaying() const { return _turn.IsRunning(); }

private:
    Routine Play(double end);
    Routine Act();
    Routine Wait(float longest);
    Key AnyKey();
    glm::vec2 AnyPlace();
    // The middle of one of the widgets of that kind, since blind clicks would seldom hit one.
    template <typename Widget>
    glm::vec2 PlaceOfAny();

    RandomGenerator _random;
    RoutineHandle _turn;
    double _nextTurn = 0;
};
