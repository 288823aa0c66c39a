/*
 * Drives a unit's animator and turns the progress of its actions back into game events. Requests
 * only set parameters and a trigger; OnActionStarts, OnActionUpdates and OnActionEnds are the way
 * back. The start fills _eventStack from the chosen variation, and the updates fire what has come
 * due. _isActionRequested links the two halves: a request sets it, a start clears it, and an end
 * that finds it set stays silent. The animator is optional, and without one RequestAction fails
 * and the other requests do nothing to the graph. The class also holds the weapon model and
 * answers where points of the body are.
 */
#include "units/model/UnitModelController.h"

#include "app/scene/TimeController.h"
#include "base/Log.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Scene.h"
#include "units/model/WeaponModelController.h"
#include "units/stats/Property.h"
#include "units/unit/UnitMovementController.h"
#include "utils/maths/RandomUtils.h"

#include <algorithm>

namespace {

using ParamKeys = Qel::Unit::Animation::ParamKeys;

// A unit that glides more slowly than this counts as standing.
constexpr float MovingSpeed = 0.1f;

// Where the points of a model of scale 1 are taken to be when it has no bones for them.
const glm::vec3 DefaultOverheadPosition{0, 2, 0};
const glm::vec3 DefaultHitPosition{0, 1.5f, 0};
const glm::vec3 DefaultProjectileOrigin{0, 1.5f, 1};
// All three coordinates are -1. GetPosition returns this for a point with neither a bone nor a
// default offset, such as a hand.
const glm::vec3 Nowhere{-1};

// By weight, among all but the last one; -1 when none of those has any.
int DrawAnother(const auto& variations, int lastIndex) {
    // The size before each push is the index of the variation at hand, so the last one gets weight
    // 0. Weights 1, 2, 1 with a lastIndex of 1 become 1, 0, 1; a lastIndex of -1 matches nothing,
    // and all take part.
    std::vector<float> weights;
    for (const auto& variation : variations)
        weights.push_back(std::ssize(weights) == lastIndex ? 0 : variation.weight);
    return DunmarLib::RandomUtils::GetRandomIndex(weights);
}

} // namespace

// Two straight pieces that meet at the median: 0 gives the minimum, 0.5 lies halfway to the
// median, 1 is the median, and 2 gives the maximum.
float UnitModelController::AttackSpeedToAnimSpeed(float attackSpeed) {
    if (attackSpeed < 1)
        return Lerp(ActionAnimSpeedMin, ActionAnimSpeedMedian, attackSpeed);
    return Lerp(ActionAnimSpeedMedian, ActionAnimSpeedMax, attackSpeed - 1);
}

void UnitModelController::OnCreate() {
    // An animator that is already set is kept. The search may find nothing, so the methods below
    // check for null.
    if (!_animator)
        _animator = Object().GetComponentInChildren<::Animator>();
}

void UnitModelController::OnStart() {
    // The current scale is applied by hand, since the subscription only brings later changes.
    OnTimeScaleChanged(TimeController::TimeScale());
    TimeController::onTimeScaleChanged.Subscribe(this, &UnitModelController::OnTimeScaleChanged);
    DisableWeaponTrail();
}

void UnitModelController::OnTimeScaleChanged(float timeScale) {
    if (_animator)
        _animator->SetSpeed(timeScale);
}

void UnitModelController::SetStunned(bool isStunned) {
    _isStuned = isStunned;
    onStunChanged.Raise(isStunned);
}

void UnitModelController::OnUpdate(const Qel::Unit& unit) {
    if (!_animator)
        return;

    // A ratio to the default speed: a unit that moves at 6 with a default of 4 gets 1.5.
    _animator->SetFloat(ParamKeys::MoveSpeedMult, unit.CachedSpeeds().Move / _defaultMoveSpeed);
    // Set before the return below, so that the graph also learns of a death. The speeds and the
    // movement of a dead unit keep their last values.
    _animator->SetBool(ParamKeys::IsAlive, unit.IsAlive());
    if (unit.IsDead())
        return;

    _animator->SetFloat(ParamKeys::CastSpeedMult,
                        AttackSpeedToAnimSpeed(unit.CachedSpeeds().Attack * _defaultMeleeSpeed));
    if (unit.MovementController())
        UpdateMovement(unit);
}

void UnitModelController::UpdateMovement(const Qel::Unit& unit) {
    const UnitMovementController& movement = *unit.MovementController();
    const float run = unit.CachedSpeeds().Move;
    // 0 at walking speed and 1 at full run. With a run of 5 and a walk factor of 0.4, walking is
    // 2, so a speed of 3.5 gives 0.5.
    _animator->SetFloat(ParamKeys::MoveBlend,
                        InverseLerp(run * movement.WalkFactor(), run, movement.MoveSpeed()));
    _animator->SetBool(ParamKeys::IsMoving, movement.MoveIsRequired() || movement.MoveSpeed() > MovingSpeed);
}

// This only asks: the action counts as started when OnActionStarts is called. Until then
// _isActionRequested stays set, and events still pending from the action before are dropped so
// that they cannot fire late.
bool UnitModelController::RequestAction(Action::Tags tag) {
    // The model usually hangs below its unit, so the log names the parent when there is one.
    const SceneObject& owner = Object().Parent() ? *Object().Parent() : Object();
    if (!_animator) {
        Log::Error("{} has no animator to display action {}", owner.Name(), NameOf(tag));
        return false;
    }
    Log::Info("{} requested to display action {}", owner.Name(), NameOf(tag));

    _isActionRequested = true;
    _overrideVariation = false;
    _eventStack.clear();
    _animator->SetInteger(ParamKeys::StateIndex, static_cast<int>(State::Tags::Act));
    _animator->SetInteger(ParamKeys::ActionIndex, static_cast<int>(tag));
    _animator->SetBool(ParamKeys::HoldsBow, _weaponModel && _weaponModel->isBow);
    _animator->SetTrigger(ParamKeys::SwitchState);
    return true;
}

bool UnitModelController::RequestAction(Action::Tags tag, int variation) {
    if (!RequestAction(tag))
        return false;
    // Has to follow the call above, which resets the override.
    _variationIndex = variation;
    _overrideVariation = true;
    return true;
}

void UnitModelController::RequestState(State::Tags state) {
    if (state == _state || !_animator)
        return;
    // Withdraws a pending action request, so that the end of the running action is announced
    // again.
    _isActionRequested = false;
    _animator->SetInteger(ParamKeys::StateIndex, static_cast<int>(state));
    _animator->SetTrigger(ParamKeys::SwitchState);
}

// True means that the state has variations, not that anything changed: RequestState may still
// ignore the call because the unit is already in that state.
bool UnitModelController::RequestStateIfHasVariation(State::Tags state) {
    const auto* meta = dynamic_cast<const State::VariableMeta*>(&GetStateMeta(state));
    if (!meta || meta->variations.empty())
        return false;
    RequestState(state);
    return true;
}

// Records the state and its index without pulling the trigger. Later calls of RequestState for the
// same state then do nothing.
void UnitModelController::ForceSetState(State::Tags state) {
    _state = state;
    if (_animator)
        _animator->SetInteger(ParamKeys::StateIndex, static_cast<int>(state));
}

void UnitModelController::SetCanExitAction(bool canExit) {
    if (_animator)
        _animator->SetBool(ParamKeys::CanExitAction, canExit);
}

// Null when the model has no object set for the point. A key without a case of its own gives the
// model's own object.
SceneObject* UnitModelController::GetPoint(UnitKeyPoints key) const {
    switch (key) {
    case UnitKeyPoints::Overhead:
        return _overhead.Get();
    case UnitKeyPoints::Chest:
        return _chest.Get();
    case UnitKeyPoints::Head:
        return _head.Get();
    case UnitKeyPoints::HandR:
        return _handRight.Get();
    case UnitKeyPoints::HandL:
        return _handLeft.Get();
    case UnitKeyPoints::ProjectileOrigin:
        return _projectileOrigin.Get();
    case UnitKeyPoints::LegR:
        return _legRight.Get();
    case UnitKeyPoints::LegL:
        return _legLeft.Get();
    default:
        return &Object();
    }
}

glm::vec3 UnitModelController::GetPosition(UnitKeyPoints key) const {
    if (const SceneObject* point = GetPoint(key))
        return point->Position();

    const auto guess = [this](glm::vec3 offset) {
        // The offset grows with the model: at scale 2, the overhead point is guessed 4 above the
        // position instead of 2.
        return Object().Position() + offset * Object().LocalScale();
    };
    switch (key) {
    case UnitKeyPoints::Overhead:
        return guess(DefaultOverheadPosition);
    case UnitKeyPoints::Chest:
        return guess(DefaultHitPosition);
    case UnitKeyPoints::ProjectileOrigin:
        return guess(DefaultProjectileOrigin);
    default:
        return Nowhere;
    }
}

void UnitModelController::DisplayWeapon(const WeaponModelController* weaponTemplate) {
    // The old weapon goes first, so a call that fails below leaves the unit with empty hands.
    ClearWeapon();
    if (!weaponTemplate || !_weaponContainer) {
        Log::Error("{} cannot show a weapon: {} is missing", Object().Path(),
                   weaponTemplate ? "its container" : "the model");
        return;
    }
    _weaponModel = &Instantiate(*weaponTemplate, _weaponContainer.Get());
    _weaponModel->Object().SetLayerRecursively(Object().Layer());
}

void UnitModelController::ClearWeapon() {
    if (_weaponModel)
        Destroy(_weaponModel->Object());
    _weaponModel = nullptr;
}

void UnitModelController::EnableWeaponTrail() {
    if (_weaponModel)
        _weaponModel->SetEffectsEnabled(true);
}

void UnitModelController::DisableWeaponTrail() {
    if (_weaponModel)
        _weaponModel->SetEffectsEnabled(false);
}

UnitModelController::Action::Meta& UnitModelController::GetActionMeta(Action::Tags tag) {
    // The order must match the values of the tags, which serve as indices from 0 to 5. A tag
    // outside that range makes at() throw.
    const std::array byTag{&_melee, &_range, &_special, &_spell, &_channel, &_work};
    return *byTag.at(static_cast<size_t>(tag));
}

UnitModelController::State::Meta& UnitModelController::GetStateMeta(State::Tags tag) {
    switch (tag) {
    case State::Tags::Move:
        return _moving;
    case State::Tags::Act:
        return _acting;
    case State::Tags::Die:
        return _dying;
    case State::Tags::Hit:
        return _hitting;
    // Covers Stand and TPose, which share one meta.
    default:
        return _standing;
    }
}

// An explicit choice beats the rest and is stored as the last index too, so a combo carries on
// from it: after a forced 1 of 3 comes 2, then 0. The result can be out of range, as with a bad
// override, no variations or a draw that gives -1; OnActionStarts checks for that.
int UnitModelController::ChooseActionVariation(Action::Tags tag) {
    Action::Meta& meta = GetActionMeta(tag);
    const int count = static_cast<int>(meta.variations.size());
    if (_overrideVariation)
        meta.lastIndex = _variationIndex;
    else if (count <= 1)
        meta.lastIndex = 0;
    else if (meta.isCombo)
        meta.lastIndex = meta.lastIndex + 1 < count ? meta.lastIndex + 1 : 0;
    else
        meta.lastIndex = DrawAnother(meta.variations, meta.lastIndex);
    return meta.lastIndex;
}

// Gives -1 for a state whose meta has no variations member. lastIndex begins at 0 in this kind of
// meta, so with two or more variations the first draw leaves out variation 0.
int UnitModelController::ChooseStateVariation(State::Tags tag) {
    auto* meta = dynamic_cast<State::VariableMeta*>(&GetStateMeta(tag));
    if (!meta)
        return -1;
    meta->lastIndex =
        meta->variations.size() >= 2 ? DrawAnother(meta->variations, meta->lastIndex) : _variationIndex;
    return meta->lastIndex;
}

void UnitModelController::OnActionStarts(Action::Tags tag, int index) {
    _isActionRequested = false;
    _eventStack.clear();
    // If the index proves invalid, the stack stays empty as well, so OnActionUpdates finds nothing
    // due and never dereferences this null.
    _currentActionVariationMeta = nullptr;

    const std::vector<Action::Variation>& variations = GetActionMeta(tag).variations;
    if (index < 0 || index >= std::ssize(variations)) {
        Log::Error("{} has no variation {} of action {}", Object().Path(), index, NameOf(tag));
        return;
    }

    const Action::Variation& variation = variations[index];
    // Points into the meta's vector, which therefore must not be resized while the action runs.
    _currentActionVariationMeta = &variation;
    _eventStack.push_back({PendingEvent::Kind::Cast, variation.castEvent.timestamp});
    if (variation.addForwardForce && variation.addForceEventEvent.AddForceAmount != 0)
        _eventStack.push_back({PendingEvent::Kind::AddForce, variation.addForceEventEvent.timestamp});
    if (!variation.soundEvent.key.empty())
        _eventStack.push_back({PendingEvent::Kind::Sound, variation.soundEvent.timestamp});

    _soundEffect = Audio::PlayFollowing(variation.loopSound, Object());
    onActionStarts.Raise();
}

// Events due in the same update fire in the order they were pushed, not by timestamp. With a cast
// at 0.5 and a sound at 0.3, a step from 0.2 to 0.6 fires the cast first. The search starts over
// after each event because a handler may have cleared or refilled the stack, which would
// invalidate the iterator.
void UnitModelController::OnActionUpdates(float normalizedTime) {
    const auto isDue = [normalizedTime](const PendingEvent& event) {
        return event.Timestamp <= normalizedTime;
    };

    // Each is off the stack before it fires, since a cast may kill the caster or start another action.
    for (auto due = std::ranges::find_if(_eventStack, isDue); due != _eventStack.end();
         due = std::ranges::find_if(_eventStack, isDue)) {
        // Copied out because erasing the event invalidates the iterator.
        const PendingEvent::Kind kind = due->What;
        _eventStack.erase(due);
        Fire(kind, *_currentActionVariationMeta);
    }
}

void UnitModelController::Fire(PendingEvent::Kind kind, const Action::Variation& variation) {
    switch (kind) {
    case PendingEvent::Kind::Cast:
        return onCast.Raise();
    case PendingEvent::Kind::AddForce:
        return onAddForce.Raise(variation.addForceEventEvent.AddForceAmount);
    case PendingEvent::Kind::Sound:
        Audio::PlayAt(variation.soundEvent.key, Object().Position());
    }
}

void UnitModelController::OnActionEnds() {
    StopActionSound();
    // An action that only gives way to the next must not end the cast that asked for that one.
    if (_isActionRequested)
        return;
    // Not reached while another action is pending, because the override then belongs to that
    // request.
    _overrideVariation = false;
    onActionEnds.Raise();
}

void UnitModelController::StopActionSound() {
    // Leaves an empty handle in the member, so a second call does not fade the same sound again.
    std::exchange(_soundEffect, {}).FadeOut();
}

void UnitModelController::OnStateStarts(State::Tags tag) {
    // Only a GenericMeta carries a state sound; for other kinds of meta the cast gives null and
    // the state starts silently.
    const auto* meta = dynamic_cast<const State::GenericMeta*>(&GetStateMeta(tag));
    if (meta && !meta->soundEvent.key.empty())
        _stateSounds[tag] = Audio::PlayFollowing(meta->soundEvent.key, Object());
}

void UnitModelController::OnStateEnds(State::Tags tag) {
    // Looked up with find, since operator[] would add an entry for each silent state.
    if (const auto sound = _stateSounds.find(tag); sound != _stateSounds.end())
        sound->second.Stop();
}
