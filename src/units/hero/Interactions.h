#pragma once

#include "units/hero/UserAction.h"

class Refinery;

// Actions that are on no button of the hero's usual context.

// An action on one particular thing of the world.
template <typename T>
class UserUnitController::Interaction : public UserAction {
public:
    using UserAction::UserAction;

    virtual void Setup(Ref<T> target) { _target = std::move(target); }

protected:
    Ref<T> _target;
};

// Orders a batch from a refinery.
class UserUnitController::Refining final : public Interaction<Refinery> {
public:
    using Interaction::Interaction;

    void Execute() override;
    SpriteRef IconSprite() const override;
};

// The three buttons for choosing an amount. They can be shown, but executing one throws std::logic_error.

class UserUnitController::Confirmation final : public UserAction {
public:
    using UserAction::UserAction;

    void Execute() override;
    SpriteRef IconSprite() const override;
};

class UserUnitController::Increment final : public UserAction {
public:
    using UserAction::UserAction;

    void Execute() override;
    SpriteRef IconSprite() const override;
};

class UserUnitController::Decrement final : public UserAction {
public:
    using UserAction::UserAction;

    void Execute() override;
    SpriteRef IconSprite() const override;
};
