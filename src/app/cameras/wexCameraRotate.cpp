/*
 * Chooses each frame between gliding to a focus, gliding back to the remembered pose, and circling
 * the car. SetFocus starts the first; a press or SetFloat(true) ends it, and circling resumes once
 * the remembered pose is reached and cleared. The field of view eases towards _fovDestination in
 * all of these movements.
 */
#include "app/cameras/wexCameraRotate.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/Time.h"

namespace {

constexpr float GlideSpeed = 2;
constexpr float ArrivalDistance = 0.01f;

const Touch* Pointer() {
    return Input::Touches().empty() || Input::Touches().front().IsOver() ? nullptr
                                                                         : &Input::Touches().front();
}

bool PointerWentDown() {
    return Pointer() && Pointer()->Phase == TouchPhase::Began;
}

// Turns about the origin and changes length, both evenly.
glm::vec3 Slerp(glm::vec3 from, glm::vec3 to, float share) {
    // The cross product is zero when the directions are parallel or opposite, or when a vector has
    // no length. No axis can be had from it then, so the way is a straight line.
    const glm::vec3 axis = glm::cross(Normalized(from), Normalized(to));
    if (Normalized(axis) == glm::vec3(0))
        return Lerp(from, to, share);
    const glm::quat turn = AngleAxis(AngleBetween(from, to) * Clamp01(share), axis);
    return turn * Normalized(from) * Lerp(glm::length(from), glm::length(to), share);
}

} // namespace

void wexCameraRotate::SetFocus(SceneObject* focus) {
    _curFocus = focus;
    _isFloatAround = false;
}

// Photo mode holds the speed at 0 but still allows drags, and makes OnFrame pass over a remembered
// pose. Leaving it restores the speed recorded in OnStart and floats again.
void wexCameraRotate::SetPhotoMode(bool isOn) {
    _isPhotoMode = isOn;
    floatingSpeed = isOn ? 0 : _defaultFloatingSpeed;
    if (!isOn)
        SetFloat(true);
}

void wexCameraRotate::SetFloat(bool isFloating) {
    _isFloatAround = isFloating;
    if (isFloating)
        _fovDestination = _origFov;
}

void wexCameraRotate::SetFOVMode(FOV_MODE mode) {
    if (mode == FOV_MODE::VISUAL_PART)
        _fovDestination = visualPartFov;
    else if (mode == FOV_MODE::DECAL)
        _fovDestination = decalFOV;
}

void wexCameraRotate::ToggleLight(bool isOn) const {
    cameraLight->SetEnabled(isOn);
}

void wexCameraRotate::OnStart() {
    _camera = Object().GetComponent<Camera>();
    _origFov = _fovDestination = _camera->FieldOfView;
    _defaultFloatingSpeed = floatingSpeed;
    Object().LookAt(car->Position());
}

void wexCameraRotate::OnFrame() {
    if (!_isFloatAround || isSetupCamera)
        Focus();
    else if (!_lastPose || _isPhotoMode)
        Float();
    else if (MoveToPosRot(*_lastPose))
        _lastPose.reset();

    // Stored after the movement, so that the next frame's drag is measured from this frame's
    // position.
    if (Pointer())
        _lastMousePos = Pointer()->Position;
}

void wexCameraRotate::Focus() {
    if (PointerWentDown())
        SetFloat(true);
    // Recorded only while empty: going from one focus straight to another keeps the pose from
    // before the first.
    if (!_lastPose)
        _lastPose = {Object().Position(), Object().Rotation()};
    if (_curFocus)
        MoveToPosRot({_curFocus->Position(), _curFocus->Rotation()});
}

void wexCameraRotate::Float() {
    // On the first frame of a press _lastMousePos belongs to an earlier touch, so the drag counts
    // as zero to avoid a jump.
    if (Pointer())
        Drag(PointerWentDown() ? glm::vec2(0) : Pointer()->Position - _lastMousePos);
    else
        Orbit(Time::DeltaTime() * floatingSpeed * static_cast<float>(_moveDir));
    ChangeFov(false);
}

void wexCameraRotate::Drag(glm::vec2 pixels) {
    // The circling goes on in the direction of the last sideways drag; a purely vertical one
    // leaves it unchanged.
    if (pixels.x != 0)
        _moveDir = pixels.x < 0 ? -1 : 1;

    glm::vec3 position = Object().Position();
    // The limits bind the goal, and the camera covers only a share of the way to it. From height
    // 2, a drag of 10 pixels with limits 1 and 3 aims at 1; at sensitivity 15 and a frame of 0.02
    // s the share is 0.3, which gives 1.7.
    const float height = glm::clamp(position.y - pixels.y, verticalConstr.min, verticalConstr.max);
    position.y = Lerp(position.y, height, mouseSensY * Time::DeltaTime());
    Object().SetPosition(position);
    Object().LookAt(car->Position());
    Orbit(pixels.x * Time::DeltaTime() * mouseSensX);
}

// Position and rotation get the same turn about the vertical axis through the car, so distance,
// height and the car's place in the view are kept.
void wexCameraRotate::Orbit(float degrees) const {
    const glm::quat turn = AngleAxis(degrees, Axis::Up);
    Object().SetPosition(car->Position() + turn * (Object().Position() - car->Position()));
    Object().SetRotation(turn * Object().Rotation());
}

bool wexCameraRotate::MoveToPosRot(const Pose& pose) const {
    // A share of what remains is covered each frame, 0.04 at 0.02 s, so the glide slows down near
    // its end and needs ArrivalDistance to count as finished.
    const float share = Clamp01(GlideSpeed * Time::DeltaTime());
    Object().SetPosition(Slerp(Object().Position(), pose.Position, share));
    Object().SetRotation(glm::slerp(Object().Rotation(), pose.Rotation, share));

    // Rotation takes no part in this test. For a destination of 40, a field of view of 39 already
    // passes, and ChangeFov then snaps away the difference.
    const bool isReached = glm::distance(Object().Position(), pose.Position) <= ArrivalDistance &&
                           _camera->FieldOfView >= _fovDestination - 1;
    ChangeFov(isReached);
    return isReached;
}

void wexCameraRotate::ChangeFov(bool snap) const {
    _camera->FieldOfView =
        snap ? _fovDestination : Lerp(_camera->FieldOfView, _fovDestination, GlideSpeed * Time::DeltaTime());
}
