/*
 * Turns the JSON of an animator graph into lists that refer to one another by index. GraphReader
 * reads the parameters, then the names of the states, and only then the states' fields and the
 * transitions, so a transition can lead to a state written further down. Clip names are not
 * declared beforehand but gathered as states mention them. Unknown names and fields fail at their
 * place in the JSON. FindParameter serves the reader and later lookups alike.
 */
#include "engine/animation/AnimatorGraph.h"

#include "engine/animation/StateBehaviours.h"

#include <algorithm>

namespace {

using Condition = AnimatorGraph::Condition;
using ParameterType = AnimatorGraph::ParameterType;

// Turns the names in a graph's JSON into indices.
class GraphReader {
public:
    // Read appends to the lists of the graph it is given, so the graph should come in empty.
    GraphReader(JsonView json, AnimatorGraph& graph) : _json(json), _graph(graph) {}

    void Read() {
        // Parameters and state names come first, since everything else refers to them.
        if (const std::optional<JsonView> parameters = _json.Find("Parameters")) {
            for (const auto& [name, initial] : parameters->Members())
                _graph.Parameters.push_back(ReadParameter(name, initial));
        }
        // This pass fixes the index of each state; ReadStates fills in the rest without adding or
        // moving any.
        for (const auto& [name, state] : _json["States"].Members())
            _graph.States.push_back({.Name = std::string(name)});
        // Animator enters state 0 whenever it restarts, so there has to be one.
        if (_graph.States.empty())
            _json.Fail("a graph needs a state");

        // The fields may come in any order here, since the names they use are already known.
        // "Parameters" is let through because it has been read above.
        for (const auto& [key, value] : _json.Members()) {
            if (key == "States")
                ReadStates(value);
            else if (key == "FromAnyState")
                _graph.FromAnyState = ReadTransitions(value);
            else if (key != "Parameters")
                value.Fail("unknown field");
        }
    }

private:
    // The way an initial value is written gives the parameter its type.
    static AnimatorGraph::Parameter ReadParameter(std::string_view name, JsonView initial) {
        AnimatorGraph::Parameter parameter{.Name = std::string(name), .Hash = AnimatorParameter(name).Hash()};
        // For example, true gives a bool that starts at 1, 3 an integer, 0.5 a float, and
        // "Trigger" a trigger that starts unset at 0. Any other string goes on to the number
        // branch.
        if (initial.IsString() && initial.AsString() == "Trigger") {
            parameter.Type = ParameterType::Trigger;
        } else if (initial.IsBool()) {
            parameter.Type = ParameterType::Bool;
            parameter.Initial = initial.AsBool();
        } else {
            parameter.Type = initial.IsInteger() ? ParameterType::Integer : ParameterType::Float;
            parameter.Initial = initial.AsDouble();
        }
        return parameter;
    }

    void ReadStates(JsonView states) {
        for (AnimatorGraph::State& state : _graph.States) {
            const JsonView json = states[state.Name];
            for (const auto& [key, value] : json.Members())
                ReadStateField(key, value, state);
            // Tested after all the fields, since "Blend" may be written before or after "Clips".
            // One clip with a blend parameter passes; two clips without one fail.
            if (state.Clips.empty() || (state.Clips.size() > 1 && !state.BlendParameter))
                json.Fail("a state needs one clip, or several and a blend parameter");
        }
    }

    void ReadStateField(std::string_view key, JsonView value, AnimatorGraph::State& state) {
        if (key == "Clips") {
            for (const JsonView name : value.Elements())
                state.Clips.push_back(ClipIndex(name.AsString()));
        } else if (key == "Blend") {
            state.BlendParameter = ParameterIndex(value.AsString(), value);
        } else if (key == "Speed") {
            state.Speed = value.AsFloat();
        } else if (key == "SpeedParameter") {
            state.SpeedParameter = ParameterIndex(value.AsString(), value);
        } else if (key == "Final") {
            state.IsFinal = value.AsBool();
        } else if (key == "Transitions") {
            state.Transitions = ReadTransitions(value);
        } else if (key == "Behaviours") {
            // The graph is shared between animators, so it keeps factories, from which each
            // animator makes its own behaviours in Assemble.
            for (const auto& [name, fields] : value.Members())
                state.Behaviours.push_back(StateBehaviours::Read(name, fields));
        } else {
            value.Fail("unknown field");
        }
    }

    // The list keeps the written order. A transition that gives only "To" has no conditions, an
    // exit time of 0 and no fade.
    std::vector<AnimatorGraph::Transition> ReadTransitions(JsonView list) const {
        std::vector<AnimatorGraph::Transition> transitions;
        for (const JsonView json : list.Elements()) {
            // The reference stays good through this round, since nothing else is appended to the
            // list until the next one.
            AnimatorGraph::Transition& transition = transitions.emplace_back();
            transition.Target = StateIndex(json["To"]);
            for (const auto& [key, value] : json.Members()) {
                if (key == "When")
                    transition.Conditions = ReadConditions(value);
                else if (key == "ExitTime")
                    transition.ExitTime = value.AsFloat();
                else if (key == "Fade")
                    transition.Fade = value.AsFloat();
                else if (key != "To")
                    value.Fail("unknown field");
            }
        }
        return transitions;
    }

    // A plain value asks for equality and an object gives bounds, one condition for each. {"Pace":
    // {"Above": 1, "Below": 3}} becomes two conditions on the same parameter, while {"Pace": 2}
    // becomes one.
    std::vector<Condition> ReadConditions(JsonView json) const {
        std::vector<Condition> conditions;
        for (const auto& [name, wanted] : json.Members()) {
            const size_t parameter = ParameterIndex(name, wanted);
            if (!wanted.IsObject()) {
                // True becomes 1, the same number that SetBool and SetTrigger store, so the
                // equality is exact.
                const double value = wanted.IsBool() ? wanted.AsBool() : wanted.AsDouble();
                conditions.push_back({parameter, Condition::Test::Equals, value});
                continue;
            }
            for (const auto& [side, bound] : wanted.Members()) {
                if (side != "Above" && side != "Below")
                    bound.Fail("a bound is \"Above\" or \"Below\"");
                const auto test = side == "Above" ? Condition::Test::Above : Condition::Test::Below;
                conditions.push_back({parameter, test, bound.AsDouble()});
            }
        }
        return conditions;
    }

    // The place serves only to say where in the JSON an unknown name stands. Reading the index
    // afterwards relies on Fail not returning.
    size_t ParameterIndex(std::string_view name, JsonView place) const {
        const std::optional<size_t> index = _graph.FindParameter(name);
        if (!index)
            place.Fail("unknown parameter " + std::string(name));
        return *index;
    }

    // Works only once Read has listed the names of the states.
    size_t StateIndex(JsonView name) const {
        const auto found = std::ranges::find(_graph.States, name.AsString(), &AnimatorGraph::State::Name);
        if (found == _graph.States.end())
            name.Fail("unknown state " + name.AsString());
        return found - _graph.States.begin();
    }

    // Gives a clip the same index wherever it is named: walk, run, walk yields 0, 1, 0. For a new
    // name the search stops at the size of the list, which is just where push_back then puts it.
    // Animator::Assemble lines up its clips in this order.
    size_t ClipIndex(const std::string& name) {
        const size_t index = std::ranges::find(_graph.ClipNames, name) - _graph.ClipNames.begin();
        if (index == _graph.ClipNames.size())
            _graph.ClipNames.push_back(name);
        return index;
    }

    JsonView _json;
    AnimatorGraph& _graph;
};

} // namespace

void ReadJson(JsonView json, AnimatorGraph& graph) {
    GraphReader(json, graph).Read();
}

// Compares hashes alone, so a lookup needs no string comparison. Where two parameters share a
// hash, the first is found.
std::optional<size_t> AnimatorGraph::FindParameter(AnimatorParameter name) const {
    const auto found = std::ranges::find(Parameters, name.Hash(), &Parameter::Hash);
    if (found == Parameters.end())
        return std::nullopt;
    return found - Parameters.begin();
}
