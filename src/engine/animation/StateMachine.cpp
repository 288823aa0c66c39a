/*
 * Walks an animator graph and turns the current state into a pose. TakeTransition only picks a
 * transition and uses up its triggers; the state changes when Enter is called. Advance moves the
 * state's time on, and EvaluatePose samples the clips at that time and notes in _shown what it
 * mixed. From that note Enter makes the same pose again as the start of a cross-fade.
 */
#include "engine/animation/StateMachine.h"

#include "base/Global.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace {

// The poses being worked out, shared by all machines since none keeps them past its update.
struct Scratch {
    std::vector<PartPose> Pose;
    std::vector<PartPose> SecondPose;

    // It never shrinks, so each machine cuts its spans to its own part count. Growing moves the
    // storage, which ends the spans handed out before.
    void Fit(size_t partCount) {
        if (Pose.size() < partCount) {
            Pose.resize(partCount);
            SecondPose.resize(partCount);
        }
    }
};

Global<Scratch> scratch;

void MixInto(std::span<PartPose> poses, std::span<const PartPose> others, float share) {
    for (size_t part = 0; part < poses.size(); ++part)
        poses[part] = Mix(poses[part], others[part], share);
}

} // namespace

StateMachine::StateMachine(const AnimatorGraph& graph, std::vector<const AnimationClip*> clips,
                           size_t partCount)
    : _graph(graph), _clips(std::move(clips)), _fadingPose(partCount) {
    const size_t count = graph.Parameters.size();
    // Taking the larger count first keeps the unsigned difference from wrapping: 15 parameters
    // leave 3 far values, 5 leave none.
    _farValues.resize(std::max(count, NearValueCount) - NearValueCount);
    for (size_t parameter = 0; parameter < count; ++parameter)
        ValueAt(parameter) = graph.Parameters[parameter].Initial;
}

double& StateMachine::Value(AnimatorParameter name, AnimatorGraph::ParameterType type) {
    const std::optional<size_t> index = _graph.FindParameter(name);
    if (!index || _graph.Parameters[*index].Type != type)
        throw std::invalid_argument(fmt::format("The graph has no parameter {} of that type", name.Name()));
    return ValueAt(*index);
}

const AnimatorGraph::Transition* StateMachine::TakeTransition() {
    // Transitions from any state go before the state's own, but a final state can only be left by
    // its own.
    const AnimatorGraph::Transition* open = State().IsFinal ? nullptr : FirstOpen(_graph.FromAnyState);
    if (!open)
        open = FirstOpen(State().Transitions);
    if (!open)
        return nullptr;

    // Triggers that the chosen transition does not ask for stay set for a later one.
    for (const AnimatorGraph::Condition& condition : open->Conditions) {
        if (_graph.Parameters[condition.Parameter].Type == AnimatorGraph::ParameterType::Trigger)
            ValueAt(condition.Parameter) = 0;
    }
    return open;
}

void StateMachine::Enter(size_t state, float fade) {
    _state = state;
    _time = 0;
    _fadeLength = _fadeLeft = fade;
    // With no shown pose to make again, _fadingPose stays as it is: at rest in a new machine, or
    // the start of a fade that was entered but not yet shown.
    if (!(fade > 0) || !_shown.First)
        return;

    const size_t partCount = _fadingPose.size();
    scratch->Fit(partCount);
    const std::span<PartPose> pose(scratch->Pose.data(), partCount);
    // This goes through the scratch poses because Compose still reads _fadingPose if the last pose
    // was itself in a fade.
    Compose(_shown, pose, scratch->SecondPose);
    std::ranges::copy(pose, _fadingPose.begin());
    _shown.First = nullptr;
}

void StateMachine::Advance(float seconds, std::vector<const ClipEvent*>& events) {
    float speed = State().Speed;
    if (State().SpeedParameter)
        speed *= static_cast<float>(ValueAt(*State().SpeedParameter));

    // _time counts in clip lengths: half a second at speed 2 in a blend of 4 seconds adds 0.25. A
    // negative speed holds it still. The fade runs in plain seconds, whatever the speed.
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
    const bool fades = _fadeLeft > 0;
    // FadeShare is what is left of the old pose: with 0.3 of 0.4 seconds to go, it still makes up
    // 0.75.
    _shown = {.First = &blend.First,
              .Second = &blend.Second,
              .Share = blend.Share,
              .Time = _time,
              .Fades = fades,
              .FadeShare = fades ? _fadeLeft / _fadeLength : 0};

    const size_t partCount = _fadingPose.size();
    scratch->Fit(partCount);
    const std::span<PartPose> pose(scratch->Pose.data(), partCount);
    Compose(_shown, pose, scratch->SecondPose);
    return pose;
}

void StateMachine::Compose(const Shown& shown, std::span<PartPose> poses, std::span<PartPose> second) const {
    shown.First->Sample(shown.Time, poses);
    if (shown.Share > 0) {
        second = second.first(poses.size());
        shown.Second->Sample(shown.Time, second);
        MixInto(poses, second, shown.Share);
    }
    if (shown.Fades)
        MixInto(poses, _fadingPose, shown.FadeShare);
}

StateMachine::Blend StateMachine::CurrentBlend() const {
    const std::vector<size_t>& clips = State().Clips;
    // The clips are spread evenly over 0 to 1, and a state needs at least one. With three clips,
    // 0.75 gives position 1.5, half the second clip and half the third. At 1 the position is the
    // last clip itself, and std::min keeps the second index inside the list.
    const size_t last = clips.size() - 1;
    const double value = State().BlendParameter ? ValueAt(*State().BlendParameter) : 0;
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
        // A transition without conditions opens by its exit time alone. If several are open, the
        // earliest in the list wins.
        if (_time >= transition.ExitTime && std::ranges::all_of(transition.Conditions, holds))
            return &transition;
    }
    return nullptr;
}

bool StateMachine::Holds(const AnimatorGraph::Condition& condition) const {
    using enum AnimatorGraph::Condition::Test;
    const double value = ValueAt(condition.Parameter);
    if (condition.Kind == Equals)
        return value == condition.Value;
    return condition.Kind == Above ? value > condition.Value : value < condition.Value;
}
