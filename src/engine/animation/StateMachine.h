#pragma once

#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/ClipSet.h"

#include <array>
#include <span>
#include <vector>

// One animator's walk through a graph: its parameters, its current state and the pose that follows
// from them. It knows no scene and calls nobody. The graph and the clips must outlive it.
class StateMachine {
public:
    // `clips` holds a clip for each of the graph's clip names.
    StateMachine(const AnimatorGraph& graph, std::vector<const AnimationClip*> clips, size_t partCount);

    // Throws when the graph has no such parameter of that type.
    double& Value(AnimatorParameter name, AnimatorGraph::ParameterType type);

    // The first transition that is open now, using up the triggers it asks for; null when none is.
    const AnimatorGraph::Transition* TakeTransition();
    void Enter(size_t state, float fade);

    // Lets time pass, and appends the events that the current state's leading clip goes by.
    void Advance(float seconds, std::vector<const ClipEvent*>& events);

    size_t StateIndex() const { return _state; }
    AnimatorStateInfo StateInfo() const;
    const AnimationClip& CurrentClip() const { return CurrentBlend().First; }

    // Works out the pose of each part at this moment. The poses are good until any machine works out others.
    std::span<const PartPose> EvaluatePose();

private:
    // The two clips of the current state that the blend parameter lies between.
    struct Blend {
        const AnimationClip& First;
        const AnimationClip& Second;
        float Share;

        float Length() const { return First.Length() + (Second.Length() - First.Length()) * Share; }
    };

    // What the last pose shown was made of. A cross-fade makes that pose again when it starts from it,
    // rather than every machine keeping its pose through every frame, with hundreds of them about.
    struct Shown {
        // Null while the pose is the fading pose as it stands.
        const AnimationClip* First = nullptr;
        const AnimationClip* Second = nullptr;
        float Share = 0;
        float Time = 0;
        bool Fades = false;
        float FadeShare = 0;
    };

    const AnimatorGraph::State& State() const { return _graph.States[_state]; }
    Blend CurrentBlend() const;
    const AnimatorGraph::Transition* FirstOpen(std::span<const AnimatorGraph::Transition> transitions) const;
    bool Holds(const AnimatorGraph::Condition& condition) const;
    // `second` is room for the pose of the second clip.
    void Compose(const Shown& shown, std::span<PartPose> poses, std::span<PartPose> second) const;

    static constexpr size_t NearValueCount = 12;
    double& ValueAt(size_t parameter) {
        return parameter < NearValueCount ? _nearValues[parameter] : _farValues[parameter - NearValueCount];
    }
    double ValueAt(size_t parameter) const {
        return parameter < NearValueCount ? _nearValues[parameter] : _farValues[parameter - NearValueCount];
    }

    const AnimatorGraph& _graph;
    std::vector<const AnimationClip*> _clips;
    // The first values lie within the machine, which every frame reads, rather than apart from it: room
    // for the parameters of most graphs, which are set in every frame. The others follow far away.
    std::array<double, NearValueCount> _nearValues{};
    std::vector<double> _farValues;

    size_t _state = 0;
    float _time = 0;
    Shown _shown;

    // A cross-fade starts from the last pose shown, so one that interrupts another never jumps.
    float _fadeLength = 0;
    float _fadeLeft = 0;
    std::vector<PartPose> _fadingPose;
};
