#pragma once

#include "engine/scene/Component.h"

#include <glm/glm.hpp>

class Rigidbody;
class SimpleCharacterController;

namespace Qel {
class Unit;
}

// Turns and moves a unit, one physics step at a time. Whoever steers it only writes the four public
// fields; the controller accelerates, brakes before a sharp turn, and glides to a stop.
class UnitMovementController final : public Component {
public:
    enum class Modes { Walk, Run };

    // Degrees a second.
    static constexpr float AngularSpeed = 540;
    // A heading this near to the wanted one is left alone.
    static constexpr float AngularAccuracy = 6;
    // A wanted direction further than this from the motion makes the unit brake first.
    static constexpr float AngularFrontThreshold = 100;

    void Init(const Qel::Unit& unit, float bodySize, float mass);
    void OnUpdate(float delta);

    // Forgets where the unit was going, and halts it facing as it is.
    void StopImmediate();
    // From now on the unit turns towards this point, at its normal pace.
    void FaceImmediate(glm::vec3 position);
    // The unit has this heading at once, and keeps it.
    void FaceImmediate(float degrees);

    // Degrees from +Z towards +X.
    float FacingAngle() const { return _facingAngle; }
    glm::vec3 Velocity() const { return _velocity; }
    float MoveSpeed() const { return _moveSpeed; }
    // The share of the unit's move speed at which it walks.
    float WalkFactor() const { return _walkFactor; }

    bool MoveIsRequired() const;
    // In the wanted mode.
    float MoveSpeedMax() const;
    float Acceleration() const;
    float Deceleration() const;

    // As (x, z); zero to stand. Its length scales the speed.
    glm::vec2 desiredDirection2D{0};
    glm::vec2 desiredFacing2D{0};
    // Whether the unit faces `desiredFacing2D` wherever it is going.
    bool separateFacing = false;
    Modes desiredMode = Modes::Walk;

    static constexpr auto Fields(auto field) {
        return std::tuple{field("CharacterController", &UnitMovementController::_newCharController)};
    }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Turn(float delta);
    void ChangeSpeed(bool braking, float delta);
    void SetFacingAngle(float degrees);

    // What a step reads follows the public fields, so that it lies in as few lines of memory as can be.
    float _facingAngle = 0;
    glm::vec3 _velocity{0};
    float _moveSpeed = 0;
    float _walkFactor = 0.3f;
    // The unit on this same object, whose speeds it reads.
    const Qel::Unit* _unit = nullptr;
    // That of the character controller, which is moved straight, as the way through the controller
    // would fetch it from memory at every step.
    Ref<Rigidbody> _body;
    Ref<SimpleCharacterController> _newCharController;
};
