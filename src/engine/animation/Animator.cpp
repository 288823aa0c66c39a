/*
 * Plays a graph of states on the parts below an object. The parameter and state calls go through
 * Machine, which assembles the state machine, the rig and the behaviours on first use. Enabling
 * lists the animator with AnimationSystem and asks for a restart; Update then takes a transition,
 * advances the clips, shows the pose, calls the methods of clip events and updates the behaviours,
 * in that order. Events and behaviours may disable or destroy the animator, so IsInPlay is tested
 * again before each of those calls.
 */
#include "engine/animation/Animator.h"

#include "base/Log.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/resources/Resources.h"

namespace {

using enum AnimatorGraph::ParameterType;

// A path that loads nothing fails here, at its place in the JSON, so a null graph in Assemble
// means that the field was not given.
template <typename T>
std::shared_ptr<const T> LoadNamed(JsonView path) {
    std::shared_ptr<const T> asset = Resources::LoadAsset<T>(path.AsString());
    if (!asset)
        path.Fail("there is no resource " + path.Text());
    return asset;
}

} // namespace

void ReadJson(JsonView json, std::shared_ptr<const AnimatorGraph>& graph) {
    graph = LoadNamed<AnimatorGraph>(json);
}

void ReadJson(JsonView json, std::shared_ptr<const ClipSet>& clips) {
    clips = LoadNamed<ClipSet>(json);
}

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::SetBool(AnimatorParameter name, bool value) {
    // The machine holds a value of any type as a double, so true is stored as 1 and GetBool tests
    // against 0.
    Machine().Value(name, Bool) = value;
}

void Animator::SetInteger(AnimatorParameter name, int value) {
    Machine().Value(name, Integer) = value;
}

void Animator::SetFloat(AnimatorParameter name, float value) {
    Machine().Value(name, Float) = value;
}

bool Animator::GetBool(AnimatorParameter name) {
    return Machine().Value(name, Bool) != 0;
}

int Animator::GetInteger(AnimatorParameter name) {
    return static_cast<int>(Machine().Value(name, Integer));
}

float Animator::GetFloat(AnimatorParameter name) {
    return static_cast<float>(Machine().Value(name, Float));
}

void Animator::SetTrigger(AnimatorParameter name) {
    Machine().Value(name, Trigger) = 1;
}

void Animator::ResetTrigger(AnimatorParameter name) {
    Machine().Value(name, Trigger) = 0;
}

bool Animator::CurrentClipCalls(std::string_view method) {
    return Machine().CurrentClip().HasEvent(method);
}

AnimatorStateInfo Animator::CurrentState() {
    return Machine().StateInfo();
}

void Animator::OnCreate() {
    // An object made late in a frame is drawn before its first update.
    const std::span<const PartPose> pose = Machine().EvaluatePose();
    _rig->Show(pose);
}

void Animator::OnEnable() {
    _mustRestart = true;
    // Assemble fills _machine last, so an animator whose assembly failed is not listed, and Update
    // can use _machine without a test.
    if (_machine)
        AnimationSystem::Add(*this);
}

void Animator::OnDisable() {
    AnimationSystem::Remove(*this);
}

StateMachine& Animator::Machine() {
    if (!_machine)
        Assemble();
    return *_machine;
}

void Animator::Assemble() {
    if (!_graph)
        throw std::logic_error(Describe() + " has no graph");
    if (!_clips)
        _clips = std::make_shared<ClipSet>();

    // Runs parallel to the graph's ClipNames, since states refer to their clips by index into that
    // list.
    std::vector<const AnimationClip*> clips;
    for (const std::string& name : _graph->ClipNames) {
        const std::string* replacement = _replacements.Find(name);
        const AnimationClip* clip = _clips->Find(replacement ? *replacement : name);
        // A replacement that the set lacks is an error, whereas a clip that only the graph names
        // falls back to the rest pose.
        if (replacement && !clip)
            throw std::runtime_error(fmt::format("{} has no clip {}", Describe(), *replacement));
        clips.push_back(clip ? clip : &_clips->Rest());
    }

    for (const AnimatorGraph::State& state : _graph->States) {
        auto& behaviours = _behaviours.emplace_back();
        auto& updated = _updatedBehaviours.emplace_back();
        // The unique pointers own the behaviours. The update list borrows plain pointers, which
        // stay good when the vectors grow, and erasing one there destroys nothing.
        for (const StateBehaviourFactory& make : state.Behaviours)
            updated.push_back(behaviours.emplace_back(make()).get());
    }
    _rig.emplace(Object(), *_clips, _moveScale);
    _machine.emplace(*_graph, std::move(clips), _clips->Parts().size());
}

void Animator::Update(float seconds) {
    // The flag is cleared before the switch, so a callback that disables and re-enables the
    // animator sets it anew for the next frame.
    if (std::exchange(_mustRestart, false))
        SwitchTo(0, 0);
    if (const AnimatorGraph::Transition* transition = _machine->TakeTransition())
        SwitchTo(transition->Target, transition->Fade);

    _dueEvents.clear();
    _machine->Advance(seconds * _speed, _dueEvents);
    // The pose is shown before the events are called, so their methods find the parts where this
    // frame puts them.
    _rig->Show(_machine->EvaluatePose());

    for (const ClipEvent* event : _dueEvents) {
        if (IsInPlay() && !Object().CallMethod(event->Method))
            Log::Warning("Nothing on {} answers the clip event {}", Object().Path(), event->Method);
    }
    UpdateBehaviours();
}

// A callback may disable or destroy the animator, which then stays as it is.
void Animator::SwitchTo(size_t state, float fade) {
    if (!IsInPlay())
        return;
    // The machine still stands at the old state, so these calls reach the behaviours being left.
    // Before the first Enter, _isInState is false and no call is made.
    CallBehaviours(&StateBehaviour::OnStateExit);
    // If an exit callback disables the animator, this keeps the next restart from leaving the same
    // state twice.
    _isInState = false;
    if (!IsInPlay())
        return;

    _machine->Enter(state, fade);
    _isInState = true;
    _hasUpdatedBehaviours = !_updatedBehaviours[state].empty();
    CallBehaviours(&StateBehaviour::OnStateEnter);
}

void Animator::UpdateBehaviours() {
    if (!_isInState || !_hasUpdatedBehaviours)
        return;
    std::vector<StateBehaviour*>& behaviours = _updatedBehaviours[_machine->StateIndex()];
    for (size_t index = 0; index < behaviours.size();) {
        if (!IsInPlay())
            return;
        StateBehaviour& behaviour = *behaviours[index];
        try {
            behaviour.OnStateUpdate(*this, _machine->StateInfo());
        } catch (...) {
            // A behaviour that throws is logged, and the ones after it still get their update.
            Log::CurrentException(Describe());
        }
        // After an erase the next behaviour slides into this index, so the index stays put. The
        // entry is gone for later visits to the state too, while _behaviours keeps it for enter
        // and exit calls.
        if (behaviour.SkipsUpdates())
            behaviours.erase(behaviours.begin() + static_cast<ptrdiff_t>(index));
        else
            ++index;
    }
    _hasUpdatedBehaviours = !behaviours.empty();
}

void Animator::CallBehaviours(Callback callback) {
    if (!_isInState)
        return;
    for (const std::unique_ptr<StateBehaviour>& behaviour : _behaviours[_machine->StateIndex()]) {
        if (!IsInPlay())
            return;
        try {
            (*behaviour.*callback)(*this, _machine->StateInfo());
        } catch (...) {
            Log::CurrentException(Describe());
        }
    }
}
