#pragma once

#include "engine/animation/StateBehaviour.h"
#include "units/model/UnitModelController.h"

// What the states of the units' animator graph tell the model.

// Finds the model once, on the animator's object or above it.
class UnitStateBehaviour : public StateBehaviour {
protected:
    UnitModelController& ModelOf(const Animator& animator);

private:
    Ref<UnitModelController> _model;
};

// Plays an action: picks its variation, drives its timed events and decides when it is over.
class UnitActionAnimBehaviour final : public UnitStateBehaviour {
public:
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override;
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state) override;

    static constexpr auto Fields(auto field) {
        using S = UnitActionAnimBehaviour;
        return std::tuple{field("Tag", &S::_tag), field("VariationsCount", &S::_variationsCount)};
    }

private:
    void EndAction(UnitModelController& model);

    UnitActionTags _tag = UnitActionTags::Melee;
    // The number of clips that the state blends between.
    int _variationsCount = 5;
    bool _actionEnded = false;
};

// Ends the action when its state is left, for actions that run through several states.
class UnitActionSubAnimBehaviour final : public UnitStateBehaviour {
public:
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state) override;

    static constexpr auto Fields(auto field) {
        return std::tuple{field("Tag", &UnitActionSubAnimBehaviour::_tag)};
    }

private:
    UnitActionTags _tag = UnitActionTags::Melee;
};

// Starts and stops the sound of a state.
class UnitAnimStateBehaviour final : public UnitStateBehaviour {
public:
    void OnStateEnter(Animator& animator, const AnimatorStateInfo&) override {
        ModelOf(animator).OnStateStarts(_tag);
    }
    void OnStateExit(Animator& animator, const AnimatorStateInfo&) override {
        ModelOf(animator).OnStateEnds(_tag);
    }

    static constexpr auto Fields(auto field) {
        return std::tuple{field("Tag", &UnitAnimStateBehaviour::_tag)};
    }

private:
    UnitModelController::State::Tags _tag = UnitModelController::State::Tags::Stand;
};

// Picks the variation of a state.
class UnitAnimVariableStateBehaviour final : public UnitStateBehaviour {
public:
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override;

    static constexpr auto Fields(auto field) {
        using S = UnitAnimVariableStateBehaviour;
        return std::tuple{field("State", &S::_state), field("VariationsCount", &S::_variationsCount)};
    }

private:
    UnitModelController::State::Tags _state = UnitModelController::State::Tags::Stand;
    int _variationsCount = 2;
};

// Keeps the unit stunned for as long as its state lasts.
class UnitHitAnimationBehaviour final : public UnitStateBehaviour {
public:
    void OnStateEnter(Animator& animator, const AnimatorStateInfo&) override {
        ModelOf(animator).OnStunEnter();
    }
    void OnStateExit(Animator& animator, const AnimatorStateInfo&) override {
        ModelOf(animator).OnStunExit();
    }
};
