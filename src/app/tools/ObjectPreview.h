#pragma once

#include "base/Event.h"
#include "engine/canvas/pointer/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <vector>

class Camera;

// A carousel that shows models one at a time. Drags on its rectangle spin them, with inertia, and the
// current one can be brought to a close view and back.
class ObjectPreview : public Component, public IDragHandler, public IClickHandler {
public:
    enum class State { Idle, Rotating, Zooming };

    Event<> OnStartRotation;
    Event<> OnEndRotation;
    // Raised by a click; the listener decides whether to zoom.
    Event<> OnObjectZoomed;

    ::Camera* Camera() const { return _camera.Get(); }
    void SetCamera(::Camera* camera);
    bool IsZoomed() const { return _isZoomed; }

    // At the end of the row, also if it was in the row before.
    void AddModel(SceneObject& model);
    void ShowNext() { ShowIndex(_currIndex + 1); }
    void ShowPrev() { ShowIndex(_currIndex - 1); }
    // Does nothing for a place outside the row.
    void ShowIndex(int index);
    // Does nothing during a drag or another zoom.
    void ToggleZoom();

    void OnDragMove(const PointerEvent& event) override;
    void OnDragBegin(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    static constexpr auto Fields(auto field) {
        using S = ObjectPreview;
        return std::tuple{field("_camera", &S::_camera),
                          field("_sensivityX", &S::_sensivityX),
                          field("_sensivityY", &S::_sensivityY),
                          field("_minDeltaAngleY", &S::_minDeltaAngleY),
                          field("_maxDeltaAngleY", &S::_maxDeltaAngleY),
                          field("_freeDecceleration", &S::_freeDecceleration),
                          field("_holdDecceleration", &S::_holdDecceleration),
                          field("_decelerationSpeedMultipler", &S::_decelerationSpeedMultipler),
                          field("_maxAcceleration", &S::_maxAcceleration),
                          field("_maxSpeed", &S::_maxSpeed),
                          field("_moveTime", &S::_moveTime),
                          field("_cellSizeX", &S::_cellSizeX),
                          field("_FitCameraToWidth", &S::_fitCameraToWidth),
                          field("_modelsRoot", &S::_modelsRoot),
                          field("_closeViewModelRoot", &S::_closeViewModelRoot),
                          field("models", &S::_models),
                          field("_freezePosition", &S::_freezePosition)};
    }

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override { _tweener.Kill(); }

    // Gives every model the present spin.
    void UpdateRotation() const;

private:
    void InitModels();
    void ParentCurModelTo(SceneObject* parent, glm::vec3 destination);
    void ReturnCurModelToRow();
    glm::vec3 CellPosition(ptrdiff_t cell) const { return {_cellSizeX * static_cast<float>(cell), 0, 0}; }

    Ref<::Camera> _camera;
    // Degrees a pixel.
    float _sensivityX = 0.2f;
    float _sensivityY = 0.1f;
    float _minDeltaAngleY = -15;
    float _maxDeltaAngleY = 25;
    // Degrees a second, a second.
    float _freeDecceleration = 90;
    float _holdDecceleration = 500;
    float _decelerationSpeedMultipler = 0.06f;
    float _maxAcceleration = 360000;
    float _maxSpeed = 1080;
    float _moveTime = 0.8f;
    float _cellSizeX = 2;
    bool _fitCameraToWidth = false;
    Ref<SceneObject> _modelsRoot;
    Ref<SceneObject> _closeViewModelRoot;
    std::vector<Ref<SceneObject>> _models;
    // AddModel leaves a model where it is.
    bool _freezePosition = false;

    State _state = State::Idle;
    Ref<SceneObject> _currModel;
    int _currIndex = 0;
    bool _isZoomed = false;
    Tween _tweener;
    glm::vec2 _lastPointer{0};
    // The spin, its speed in degrees a second, and the vertical drag, which tilts nothing.
    float _angleY = 0;
    float _speedX = 0;
    float _angleX = 0;
};
