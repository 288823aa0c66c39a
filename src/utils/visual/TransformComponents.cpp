/*
 * Drives poses from a target, a speed, a camera's view or a fixed angle. The frame hooks set them
 * again and again, so a value written elsewhere is soon replaced; Replicate acts only when it is
 * called. A missing target leaves the pose alone, while a missing camera switches the plane off.
 */
#include "utils/visual/TransformComponents.h"

#include "base/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"

void LinkTransform::SetTarget(SceneObject* target) {
    _target = target;
    UpdatePosition();
}

void LinkTransform::UpdatePosition() const {
    if (!_target)
        return;
    Object().SetPosition(_target->Position() + Offset);
    if (IsInheritRotation)
        Object().SetRotation(_target->Rotation());
}

void SimpleRotateTransform::OnFrame() {
    // Multiplying on the right turns about the object's own axes, and normalizing keeps rounding
    // errors from building up over many frames.
    Object().SetLocalRotation(
        glm::normalize(Object().LocalRotation() * FromEuler(Speed * Time::DeltaTime())));
}

void CameraSizedPlane::SetCamera(Camera* cam) {
    _camera = cam;
}

void CameraSizedPlane::OnStart() {
    if (!_camera && Object().Parent())
        _camera = Object().Parent()->GetComponent<Camera>();
    if (!_camera) {
        Log::Error("CameraSizedPlane needs reference to Camera or be child of Camera");
        // OnFrame uses the camera without a check, so it must not run without one.
        SetEnabled(false);
    }
}

void CameraSizedPlane::OnFrame() {
    const float distance = glm::distance(Object().Position(), _camera->Object().Position());
    // At distance 5 with a vertical view of 90 degrees the height is 2 * 5 * tan(45) = 10, and an
    // aspect of 2 makes the width 20.
    const float height =
        2 * distance * std::tan(glm::radians(_camera->VerticalFieldOfView(_camera->Aspect()) / 2));
    Object().SetLocalScale({height * _camera->Aspect(), height, 1});
}

void TransformFixator::FixIn(Modes moment) const {
    if (mode == moment && target)
        target->SetRotation(FromEuler(worldRotation));
}

void TransformReplicator::Replicate(const SceneObject& original) const {
    if (replicatePosition)
        Object().SetPosition(original.Position());
    if (replicateRotation)
        Object().SetRotation(original.Rotation());
    if (replicateScale)
        Object().SetLocalScale(original.LocalScale());
}
