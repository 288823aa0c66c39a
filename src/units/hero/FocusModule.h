#pragma once

#include "units/hero/UserUnitController.h"
#include "units/unit/IFocusable.h"

#include <span>
#include <vector>

class Collider;
class Team;

// Aims for the player. Each frame it settles on the nearest enemy within reach of the hero's senses or,
// with none there, on the nearest thing that is not a unit.
class UserUnitController::FocusModule final : public Module {
public:
    // No more colliders than this are looked at.
    static constexpr size_t PhysicsCastBufferCapacity = 32;

    explicit FocusModule(const FocusSettings& settings) : _settings(settings) {}

    void Update() override;

    Event<IFocusable&> onFocusGained;
    // The new target, and the old one unless it has been destroyed.
    Event<IFocusable&, IFocusable*> onFocusChanged;
    Event<> onFocusLost;

    bool TargetExists() const { return Target() != nullptr; }
    IFocusable* Target() const { return _target.Get(); }

    // Grows with the candidate's kind, its nearness and how squarely the hero faces it.
    float GetWeight(const IFocusable& candidate) const;
    // All that is available around the hero, the heaviest first.
    std::vector<IFocusable*> GetSensedTargets();
    // Of two equally near, the earlier. Null when there is none.
    IFocusable* ClosestEnemy(std::span<IFocusable* const> candidates, const Team* team) const;
    IFocusable* ClosestNotUnit(std::span<IFocusable* const> candidates) const;

private:
    IFocusable* ChooseTarget();
    void SetTarget(IFocusable* target);
    float GetTypeWeight(const IFocusable& candidate) const;

    const FocusSettings& _settings;
    std::vector<Collider*> _physicsCastBuffer;
    Ref<IFocusable> _target;
    // Outlasts a destroyed target, whose loss has yet to be announced.
    bool _holdsTarget = false;
};
