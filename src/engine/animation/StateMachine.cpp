#include "engine/animation/StateMachine.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace {

void MixInto(std::span<PartPose> poses, std::span<const PartPose> others, float share) {
    for (size_t part = 0; part < poses.size(); ++part)
        poses[part] = Mix(poses[part], others[part], share);
}

} // namespace

StateMachine::StateMachine(const AnimatorGraph& graph, std::vector<const AnimationClip*> clips,
                           size_t partCount)
    : _graph(graph), _clips(std::move(clips)), _fadingPose(partCount), _pose(partCount),
      _secondPose(partCount) {
    for (const AnimatorGraph::Parameter& parameter : graph.Parameters)
        _values.push_back(parameter.Initial);
}

double& StateMachine::Value(AnimatorParameter name, AnimatorGraph::ParameterType type) {
    const std::optional<size_t> index = _graph.FindParameter(name);
    if (!index || _graph.Parameters[*index].Type != type)
        throw std::invalid_argument(fmt::format("The graph has no parameter {} of that type", name.Name()));
    return _values[*index];
}

const AnimatorGraph::Transition* StateMachine::TakeTransition() {
    const AnimatorGraph::Transition* open = State().IsFinal ? nullptr : FirstOpen(_graph.FromAnyState);
    if (!open)
        open = FirstOpen(State().Transitions);
    if (!open)
        return nullptr;

    for (const AnimatorGraph::Condition& condition : open->Conditions) {
        if (_graph.Parameters[condition.Parameter].Type == AnimatorGraph::ParameterType::Trigger)
            _values[condition.Parameter] = 0;
    }
    return open;
}

void StateMachine::Enter(size_t state, float fade) {
    _state = state;
    _time = 0;
    _fadeLength = _fadeLeft = fade;
    _fadingPose = _pose;
}

void StateMachine::Advance(float seconds, std::vector<const ClipEvent*>& events) {
    float speed = State().Speed;
    if (State().SpeedParameter)
        speed *= static_cast<float>(_values[*State().SpeedParameter]);

    const Blend blend = CurrentBlend();
    const float before = _time;
    _time += std::max(0.0f, seconds * speed) / blend.Length();
    _fadeLeft = std::max(0.0f, _fadeLeft - seconds);
    (blend.Share < 0.5f ? blend.First : blend.Second).CollectEvents(before, _time, events);
}

AnimatorStateInfo StateMachine::StateInfo() const {
    return {.Name = State().Name, .NormalizedTime = _time, .Length = CurrentBlend().Length()};
}

std::span<const PartPose> StateMachine::EvaluatePose() {
    const Blend blend = CurrentBlend();
    blend.First.Sample(_time, _pose);
    if (blend.Share > 0) {
        blend.Second.Sample(_time, _secondPose);
        MixInto(_pose, _secondPose, blend.Share);
    }
    if (_fadeLeft > 0)
        MixInto(_pose, _fadingPose, _fadeLeft / _fadeLength);
    return _pose;
}

StateMachine::Blend StateMachine::CurrentBlend() const {
    const std::vector<size_t>& clips = State().Clips;
    const size_t last = clips.size() - 1;
    const double value = State().BlendParameter ? _values[*State().BlendParameter] : 0;
    // Written so that a value that is not a number picks the first clip.
    const double position = (value > 0 ? std::min(value, 1.0) : 0) * static_cast<double>(last);
    const auto first = static_cast<size_t>(position);
    return {*_clips[clips[first]], *_clips[clips[std::min(first + 1, last)]],
            static_cast<float>(position - static_cast<double>(first))};
}

const AnimatorGraph::Transition*
StateMachine::FirstOpen(std::span<const AnimatorGraph::Transition> transitions) const {
    const auto holds = [this](const AnimatorGraph::Condition& condition) { return Holds(condition); };
    for (const AnimatorGraph::Transition& transition : transitions) {
        if (_time >= transition.ExitTime && std::ranges::all_of(transition.Conditions, holds))
            return &transition;
    }
    return nullptr;
}

bool StateMachine::Holds(const AnimatorGraph::Condition& condition) const {
    using enum AnimatorGraph::Condition::Test;
    const double value = _values[condition.Parameter];
    if (condition.Kind == Equals)
        return value == condition.Value;
    return condition.Kind == Above ? value > condition.Value : value < condition.Value;
}
