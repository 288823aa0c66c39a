#pragma once

#include "base/OrderedMap.h"
#include "engine/animation/AnimatorParameter.h"
#include "engine/animation/Rig.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/animation/StateMachine.h"
#include "engine/scene/Component.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class JsonView;

// In a template, both are resource paths.
void ReadJson(JsonView json, std::shared_ptr<const AnimatorGraph>& graph);
void ReadJson(JsonView json, std::shared_ptr<const ClipSet>& clips);

// Moves the named parts below its object as a graph of states directs, and runs the behaviours of
// those states. It takes at most one transition a frame, after the frame's routines. When it is enabled
// again it goes back to the graph's first state, keeping its parameters.
class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    // These throw when the graph has no such parameter of that type.
    void SetBool(AnimatorParameter name, bool value);
    void SetInteger(AnimatorParameter name, int value);
    void SetFloat(AnimatorParameter name, float value);
    bool GetBool(AnimatorParameter name);
    int GetInteger(AnimatorParameter name);
    float GetFloat(AnimatorParameter name);
    // Stays set until a transition uses it.
    void SetTrigger(AnimatorParameter name);
    void ResetTrigger(AnimatorParameter name);

    // Multiplies scaled time, for every state and cross-fade.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    // From the start of a cross-fade this is the state that it leads to.
    AnimatorStateInfo CurrentState();
    // Whether the clip of the current state has an event that names this method.
    bool CurrentClipCalls(std::string_view method);

    static constexpr auto Fields(auto field) {
        using S = Animator;
        return std::tuple{field("Graph", &S::_graph), field("Clips", &S::_clips),
                          field("Replace", &S::_replacements), field("MoveScale", &S::_moveScale),
                          field("Speed", &S::_speed)};
    }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationSystem;
    using Callback = void (StateBehaviour::*)(Animator&, const AnimatorStateInfo&);

    // Made on first use, since parameters may be set while the object is still inactive.
    StateMachine& Machine();
    void Assemble();

    void Update(float seconds);
    void SwitchTo(size_t state, float fade);
    void CallBehaviours(Callback callback);
    void UpdateBehaviours();
    bool IsInPlay() const { return IsActiveAndEnabled() && !IsBeingDestroyed(); }

    // What every frame reads comes first, on as few lines of the cache as it takes, since with hundreds of
    // animators about each line of one is fetched from far memory. The machine and the rig are kept in the
    // animator rather than apart from it.
    std::optional<StateMachine> _machine;
    std::optional<Rig> _rig;
    // By state, those of its behaviours that have not yet shown that they do nothing on an update.
    std::vector<std::vector<StateBehaviour*>> _updatedBehaviours;
    std::vector<const ClipEvent*> _dueEvents;
    float _speed = 1;
    bool _isInState = false;
    // Whether the current state has any such behaviours, which spares a look far away in most frames.
    bool _hasUpdatedBehaviours = false;
    bool _mustRestart = false;

    std::shared_ptr<const AnimatorGraph> _graph;
    // A clip that the graph names and this set lacks is one second of the rest pose.
    std::shared_ptr<const ClipSet> _clips;
    // For a clip that the graph names, the clip of the set to play in its place.
    OrderedMap<std::string, std::string> _replacements;
    // Multiplies the distances that clips move parts, for a model larger or smaller than they expect.
    float _moveScale = 1;
    // By state.
    std::vector<std::vector<std::unique_ptr<StateBehaviour>>> _behaviours;
};
