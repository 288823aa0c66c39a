#pragma once

#include <functional>
#include <memory>
#include <string_view>

class Animator;

// Where an animator stands in its current state.
struct AnimatorStateInfo {
    std::string_view Name;
    // 0 at the start and 1 at the end of the state's clip. It runs on past 1, whether the clip loops or
    // holds its last pose.
    float NormalizedTime = 0;
    // Seconds that the clip lasts at normal speed.
    float Length = 0;
};

// Game code that a graph attaches to a state. Each animator has its own copy, which gets an enter,
// an update in each frame that the animator spends in the state, and an exit. The exit always precedes
// the next state's enter, also when a state re-enters itself.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;

    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&) {}
    // A behaviour that does not override this is given no update after its first; an override must not
    // call it.
    virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&) { _skipsUpdates = true; }
    virtual void OnStateExit(Animator&, const AnimatorStateInfo&) {}
    // True once the default OnStateUpdate has run.
    bool SkipsUpdates() const { return _skipsUpdates; }

private:
    bool _skipsUpdates = false;
};

// Makes copies of one behaviour, with the fields that a graph has given it.
using StateBehaviourFactory = std::function<std::unique_ptr<StateBehaviour>()>;
