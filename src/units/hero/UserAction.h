#pragma once

#include "engine/canvas/sprites/Sprite.h"
#include "units/hero/UserUnitController.h"

class AssetsContainer;
class DesignContainer;

// The background that an action asks of its button.
enum class ActionLayouts { Button, Item };

// One thing that the player can do from an action button. Every answer is read from the game as it stands.
class UserUnitController::UserAction {
public:
    explicit UserAction(UserUnitController& controller);
    virtual ~UserAction() = default;

    virtual void Execute() = 0;

    virtual ActionLayouts Layout() const { return ActionLayouts::Button; }
    // Empty for a button without an icon.
    virtual SpriteRef IconSprite() const = 0;
    virtual bool IsLocked() const { return false; }
    virtual bool IsOnCooldown() const { return false; }
    // From 1 just after use to 0 when it is ready.
    virtual float CooldownRemain() const { return 0; }
    virtual bool ShowCounter() const { return false; }
    virtual int CounterValue() const { return 1; }

    static constexpr auto Dependencies(auto field) {
        return std::tuple{field("Assets", &UserAction::_assets), field("Design", &UserAction::_design)};
    }

protected:
    UserUnitController& _controller;
    std::shared_ptr<AssetsContainer> _assets;
    std::shared_ptr<DesignContainer> _design;
};
