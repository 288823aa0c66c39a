/*
 * Turns drags into a spin and moves models between the row and the close view. OnDragMove sets a
 * speed from the horizontal movement; OnFrame adds it to the angle and brakes it, so the spin
 * coasts on after the drag. Rotating and Zooming are entered only from Idle, and a zoom returns
 * there when its rotation tween completes. Spin and zoom run on real time, so scaling the game's
 * time does not slow them.
 */
#include "app/tools/ObjectPreview.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace {

constexpr float ReferenceAspect = 16.0f / 9;

void SlideTo(SceneObject& model, float x, float seconds) {
    const auto getX = [](const SceneObject& object) { return object.LocalPosition().x; };
    const auto setX = [](SceneObject& object, float value) {
        object.SetLocalPosition({value, object.LocalPosition().y, object.LocalPosition().z});
    };
    Tweens::To(model, getX, setX, x, seconds).SetEase(Ease::InOutCubic);
}

} // namespace

void ObjectPreview::SetCamera(::Camera* camera) {
    _camera = camera;
}

void ObjectPreview::OnCreate() {
    // Widens the view on screens narrower than 16:9: at 4:3 the factor is 1.78 / 1.33, so a field
    // of 60 becomes 80.
    if (_fitCameraToWidth)
        _camera->FieldOfView *= ReferenceAspect / _camera->Aspect();
    InitModels();
}

void ObjectPreview::InitModels() {
    if (!_currModel && _currIndex < std::ssize(_models))
        _currModel = _models[_currIndex];
}

void ObjectPreview::AddModel(SceneObject& model) {
    // Removing the model first prevents duplicates. As the third in the row it then gets cell 2,
    // at x = 4 with the default cell size.
    std::erase(_models, &model);
    _models.emplace_back(&model);
    InitModels();
    if (!_freezePosition)
        model.SetLocalPosition(CellPosition(std::ssize(_models) - 1));
}

void ObjectPreview::ShowIndex(int index) {
    if (index == _currIndex || index < 0 || index >= std::ssize(_models))
        return;
    if (_isZoomed)
        ReturnCurModelToRow();

    // Going forward, the new model enters from x = 2 (default cell size) while the previous one
    // leaves towards -2; going back mirrors this.
    const glm::vec3 entrance = CellPosition(index > _currIndex ? 1 : -1);
    SceneObject& previous = *_models[_currIndex];
    _currIndex = index;
    _currModel = _models[index];
    _speedX = 0;

    _currModel->SetLocalPosition(entrance);
    previous.SetLocalPosition(glm::vec3(0));
    SlideTo(*_currModel, 0, _moveTime);
    SlideTo(previous, -entrance.x, _moveTime);
}

void ObjectPreview::ToggleZoom() {
    if (_state != State::Idle || !_currModel || !_closeViewModelRoot)
        return;
    if (_currModel->Parent() == _modelsRoot.Get()) {
        ParentCurModelTo(_closeViewModelRoot.Get(), glm::vec3(0));
        _isZoomed = true;
    } else {
        ReturnCurModelToRow();
    }
    _state = State::Zooming;
    // With the speed at zero OnFrame returns early and leaves the rotation to the tween.
    _angleX = _angleY = _speedX = 0;
}

void ObjectPreview::ReturnCurModelToRow() {
    ParentCurModelTo(_modelsRoot.Get(),
                     CellPosition(std::ranges::find(_models, _currModel) - _models.begin()));
    _isZoomed = false;
}

void ObjectPreview::ParentCurModelTo(SceneObject* parent, glm::vec3 destination) {
    _currModel->SetParent(parent);
    Tweens::MoveLocal(*_currModel, destination, _moveTime).SetEase(Ease::InOutQuart).UseRealTime();
    _tweener =
        Tweens::RotateLocal(*_currModel, glm::vec3(0), _moveTime).SetEase(Ease::InOutQuart).UseRealTime();
    // Both tweens last _moveTime, so the end of this one also marks the end of the move.
    _tweener.OnComplete([self = Ref<ObjectPreview>(this)] {
        if (self)
            self->_state = State::Idle;
    });
}

void ObjectPreview::OnDragBegin(const PointerEvent& event) {
    _lastPointer = event.PressPosition;
    if (_state != State::Idle)
        return;
    _state = State::Rotating;
    OnStartRotation.Raise();
}

void ObjectPreview::OnDragMove(const PointerEvent& event) {
    const glm::vec2 moved = event.Position - std::exchange(_lastPointer, event.Position);
    // Pixels become degrees a second: 10 pixels in 0.02 s at 0.2 degrees a pixel give -100. The
    // time check prevents a division by zero, and a move without horizontal travel leaves the
    // speed to the brake.
    if (moved.x != 0 && Time::UnscaledDeltaTime() > 0)
        _speedX = -moved.x * _sensivityX / Time::UnscaledDeltaTime();
    _angleX = std::max(std::min(_angleX + moved.y * _sensivityY, _maxDeltaAngleY), _minDeltaAngleY);
    UpdateRotation();
}

void ObjectPreview::OnDragEnd(const PointerEvent&) {
    _state = State::Idle;
    OnEndRotation.Raise();
}

void ObjectPreview::OnPointerClick(const PointerEvent&) {
    if (_state != State::Rotating)
        OnObjectZoomed.Raise();
}

void ObjectPreview::OnFrame() {
    if (_speedX == 0 || !_currModel)
        return;
    const float seconds = Time::UnscaledDeltaTime();
    _angleY += _speedX * seconds;
    UpdateRotation();

    const float base = _state == State::Rotating ? _holdDecceleration : _freeDecceleration;
    // Braking grows with the square of the speed. Coasting at 500, drag is 30, so the deceleration
    // is 90 + 900 = 990, and a frame of 0.02 s leaves 480.2. The clamp stops at zero, so braking
    // cannot reverse the spin.
    const float drag = _speedX * _decelerationSpeedMultipler;
    const float deceleration = std::min(base + drag * drag, _maxAcceleration);
    _speedX = std::copysign(glm::clamp(std::abs(_speedX) - deceleration * seconds, 0.0f, _maxSpeed), _speedX);
}

void ObjectPreview::UpdateRotation() const {
    if (!_currModel)
        return;
    for (const Ref<SceneObject>& model : _models) {
        // Resetting first makes the angle absolute instead of adding up over frames. Multiplying
        // on the left turns the model about the world's up axis, even under a tilted parent.
        model->SetLocalRotation(NoRotation);
        model->SetRotation(AngleAxis(_angleY, Axis::Up) * model->Rotation());
    }
}
