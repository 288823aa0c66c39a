#pragma once

#include "base/Json.h"
#include "engine/animation/AnimatorParameter.h"
#include "engine/animation/StateBehaviour.h"

#include <optional>
#include <string>
#include <vector>

// The states of an animator and the ways between them, shared by all animators that use it. It names
// its clips and leaves it to each model to supply them. Indices refer to the lists below.
struct AnimatorGraph {
    enum class ParameterType { Bool, Integer, Float, Trigger };

    struct Parameter {
        std::string Name;
        uint64_t Hash = 0;
        ParameterType Type = ParameterType::Float;
        // Values of every type are held as doubles, which lose nothing of any.
        double Initial = 0;
    };

    struct Condition {
        enum class Test { Equals, Above, Below };

        size_t Parameter = 0;
        Test Kind = Test::Equals;
        double Value = 0;
    };

    struct Transition {
        size_t Target = 0;
        std::vector<Condition> Conditions;
        // The normalised time that the current state must have reached.
        float ExitTime = 0;
        // Seconds over which the old pose gives way to the new state's.
        float Fade = 0;
    };

    struct State {
        std::string Name;
        // Several clips are spread evenly from 0 to 1 along the blend parameter.
        std::vector<size_t> Clips;
        std::optional<size_t> BlendParameter;
        float Speed = 1;
        std::optional<size_t> SpeedParameter;
        // A final state is not left even by the transitions from any state.
        bool IsFinal = false;
        std::vector<Transition> Transitions;
        std::vector<StateBehaviourFactory> Behaviours;
    };

    std::optional<size_t> FindParameter(AnimatorParameter name) const;

    std::vector<Parameter> Parameters;
    std::vector<std::string> ClipNames;
    // An animator starts in the first.
    std::vector<State> States;
    // Tried before a state's own transitions.
    std::vector<Transition> FromAnyState;
};

void ReadJson(JsonView json, AnimatorGraph& graph);
