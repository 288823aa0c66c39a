/*
 * Turns what the animator reports on entering, updating and leaving a state into calls on the
 * unit's model. On entry an action picks its variation and starts it, each update passes the time
 * on and checks for the end, and leaving the state settles an action that is still running.
 * _actionEnded ties the three together, so that one entry ends the action at most once.
 */
#include "units/model/UnitStateBehaviours.h"

#include "base/Log.h"
#include "engine/animation/Animator.h"

#include <algorithm>

namespace {

constexpr AnimatorParameter VariationBlend = Qel::Unit::Animation::ParamKeys::VariationBlend;

} // namespace

UnitModelController& UnitStateBehaviour::ModelOf(const Animator& animator) {
    if (!_model)
        _model = animator.Object().GetComponentInParent<UnitModelController>();
    return *_model;
}

void UnitActionAnimBehaviour::OnStateEnter(Animator& animator, const AnimatorStateInfo&) {
    UnitModelController& model = ModelOf(animator);
    _actionEnded = false;

    const int index = model.ChooseActionVariation(_tag);
    // Spreads the indices evenly over 0 to 1: with 5 clips, index 2 gives 2 / 4 = 0.5. A single
    // clip gives 0 instead of a division by zero.
    const auto lastClip = static_cast<float>(_variationsCount - 1);
    animator.SetFloat(VariationBlend, lastClip > 0 ? static_cast<float>(index) / lastClip : 0);

    model.OnActionStarts(_tag, index);
    // Ending at once also keeps OnStateUpdate and OnStateExit from dereferencing the null
    // variation.
    if (!model.CurrentActionVariationMeta())
        EndAction(model);
}

void UnitActionAnimBehaviour::OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) {
    if (_actionEnded)
        return;

    UnitModelController& model = ModelOf(animator);
    const UnitModelController::Action::Variation& variation = *model.CurrentActionVariationMeta();
    const float time = state.NormalizedTime;

    // The events come first, or a long frame that passes both the cast and the end would lose the blow.
    model.OnActionUpdates(time);
    // A loop without an exit time matches neither case and runs until its state is left.
    if ((variation.hasExitTime && time >= variation.exitTime) || (!variation.loopAnimation && time >= 1))
        EndAction(model);
}

void UnitActionAnimBehaviour::OnStateExit(Animator& animator, const AnimatorStateInfo&) {
    if (_actionEnded)
        return;

    UnitModelController& model = ModelOf(animator);
    // Still short of its exit time, the action is cut off: its sound stops, but OnActionEnds is
    // not called.
    if (model.CurrentActionVariationMeta()->hasExitTime)
        model.StopActionSound();
    else
        EndAction(model);
}

void UnitActionAnimBehaviour::EndAction(UnitModelController& model) {
    _actionEnded = true;
    model.OnActionEnds();
}

void UnitActionSubAnimBehaviour::OnStateExit(Animator& animator, const AnimatorStateInfo&) {
    Log::Info("ActionAnimationBehaviour.OnExit() {}", NameOf(_tag));
    ModelOf(animator).OnActionEnds();
}

void UnitAnimVariableStateBehaviour::OnStateEnter(Animator& animator, const AnimatorStateInfo&) {
    const int index = ModelOf(animator).ChooseStateVariation(_state);
    if (index < 0)
        return Log::Error("{} has no variation of state {} to play", animator.Object().Path(),
                          NameOf(_state));
    animator.SetFloat(VariationBlend,
                      static_cast<float>(index) / static_cast<float>(std::max(_variationsCount - 1, 1)));
}
