/*
 * Moves and turns a unit's rigidbody towards the wanted direction and facing. OnCreate finds the
 * character controller, and Init must then supply the unit and the body, since OnUpdate uses both
 * unchecked. Each step turns the object, picks a direction of travel, adjusts the scalar
 * _moveSpeed, and builds _velocity from the two. That velocity is also the memory from which the
 * next step tells whether to brake or glide.
 */
#include "units/unit/UnitMovementController.h"

#include "core/sharedlogic/definitions/UnitDefs.h"
#include "engine/physics/Rigidbody.h"
#include "units/unit/SimpleCharacterController.h"
#include "units/unit/Unit.h"
#include "utils/maths/MathUtils.h"
#include "utils/scene/Extensions.h"

#include <algorithm>

namespace {

// A slower motion has no direction worth keeping.
constexpr float StandingSpeed = 0.1f;
// Compared with a squared length, so it amounts to a length of 0.00001.
constexpr float ZeroSqrLength = 1e-10f;

} // namespace

void UnitMovementController::OnCreate() {
    if (!_newCharController)
        _newCharController = Object().GetComponent<SimpleCharacterController>();
    // Starting from the present heading keeps the unit from turning before it is told to.
    desiredFacing2D = Extensions::ToVector2XZ(Object().Forward());
    _facingAngle = MathUtils::FacingSignedAngleXZ(Object());
}

void UnitMovementController::OnEnable() {
    _newCharController->SetEnabled(true);
}

void UnitMovementController::OnDisable() {
    _newCharController->SetEnabled(false);
}

void UnitMovementController::Init(const Qel::Unit& unit, float bodySize, float mass) {
    _unit = &unit;
    _walkFactor = unit.Def().WalkFactor;
    _body = _newCharController->Rigidbody();

    _newCharController->SetRadius(bodySize);
    // With a body size of 0.5 the height is 2 and the centre lies 1 above the origin, which puts
    // the bottom of the shape at the object's origin.
    _newCharController->SetHeight(4 * bodySize);
    _newCharController->SetCenter({0, 2 * bodySize, 0});
    _newCharController->SetMass(mass);
}

void UnitMovementController::OnUpdate(float delta) {
    Turn(delta);

    glm::vec3 direction = Extensions::ToVector3XZ(desiredDirection2D);
    bool braking = false;
    if (glm::length(_velocity) >= StandingSpeed) {
        const glm::vec3 motion = glm::normalize(_velocity);
        // While braking or gliding, the unit keeps its old line of motion. Moving along +Z and
        // wanting -Z is 180 degrees apart, so it slows along +Z and sets off the other way only
        // below StandingSpeed. A turn of 90 degrees is under the threshold and redirects the
        // motion at once.
        braking = MathUtils::RelativeUnsignedAngleXZ(direction, motion) > AngularFrontThreshold;
        if (braking || !MoveIsRequired())
            direction = motion;
    }

    ChangeSpeed(braking, delta);
    _velocity = direction * _moveSpeed;
    _body->MovePosition(_body->Position() + _velocity * delta);
}

void UnitMovementController::Turn(float delta) {
    // Once the unit stops, the last facing stays wanted, so a turn begun on the move is still
    // finished.
    if (!separateFacing && MoveIsRequired())
        desiredFacing2D = desiredDirection2D;

    const float wanted = MathUtils::AbsoluteSignedAngleXZ(desiredFacing2D);
    if (std::abs(_facingAngle - wanted) <= AngularAccuracy)
        return;

    const float turn = DeltaAngle(_facingAngle, wanted);
    const float reach = AngularSpeed * delta;
    // With a step of 0.02 seconds the reach is 10.8 degrees. A turn of 8 is completed at once,
    // while going from 175 towards -160 gives 185.8, which the outer DeltaAngle brings back to
    // -174.2.
    SetFacingAngle(std::abs(turn) <= reach ? wanted
                                           : DeltaAngle(0, _facingAngle + std::copysign(reach, turn)));
}

void UnitMovementController::ChangeSpeed(bool braking, float delta) {
    const float target = MoveIsRequired() ? MoveSpeedMax() : 0;
    // Braking goes on even at the target speed, because the unit has to slow down before it can
    // change direction.
    if (!braking && target == _moveSpeed)
        return;

    const float rate = braking || target < _moveSpeed ? -Deceleration() : Acceleration();
    // The lower bound lets a stop end at exactly 0: a speed of 0.05 with a deceleration of 10 over
    // 0.02 seconds would otherwise become -0.15.
    _moveSpeed = std::clamp(_moveSpeed + rate * delta, 0.0f, _unit->CachedSpeeds().Move);
}

void UnitMovementController::SetFacingAngle(float degrees) {
    _facingAngle = degrees;
    Object().SetRotation(AngleAxis(degrees, Axis::Up));
}

void UnitMovementController::StopImmediate() {
    separateFacing = false;
    // Drops a turn still under way by making the present heading the wanted one. Clearing
    // _velocity below keeps the next step from gliding on.
    desiredFacing2D = Extensions::ToVector2XZ(Object().Forward());
    desiredDirection2D = glm::vec2(0);
    _moveSpeed = 0;
    _velocity = glm::vec3(0);
}

void UnitMovementController::FaceImmediate(glm::vec3 position) {
    // Stays set until StopImmediate or a caller clears it, so walking does not turn the unit away
    // from the point.
    separateFacing = true;
    desiredFacing2D = Extensions::ToVector2XZ(position - Object().Position());
}

void UnitMovementController::FaceImmediate(float degrees) {
    separateFacing = true;
    desiredFacing2D = Extensions::ToVector2XZ(MathUtils::AngleToVector3XZ(degrees));
    // Brings the angle into the half-turn range first, so 270 is kept as -90.
    SetFacingAngle(DeltaAngle(0, degrees));
}

bool UnitMovementController::MoveIsRequired() const {
    return SqrMagnitude(desiredDirection2D) >= ZeroSqrLength;
}

float UnitMovementController::MoveSpeedMax() const {
    return _unit->CachedSpeeds().Move * (desiredMode == Modes::Run ? 1 : _walkFactor);
}

float UnitMovementController::Acceleration() const {
    return _unit->CachedSpeeds().Acceleration;
}

float UnitMovementController::Deceleration() const {
    return _unit->CachedSpeeds().Deceleration;
}
