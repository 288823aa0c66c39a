#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

// Remembers the field of view and the rotation that the camera of its object started with.
class CameraSettings : public Component {
public:
    bool IsStaticCamera() const { return _isStaticCamera; }

    void RestoreSettings() const {
        _cam->FieldOfView = _fov;
        Object().SetLocalRotation(_rotation);
    }

    static constexpr auto Fields(auto field) {
        return std::tuple{field("_isStaticCamera", &CameraSettings::_isStaticCamera)};
    }

private:
    void OnStart() override {
        _cam = Object().GetComponent<Camera>();
        _fov = _cam->FieldOfView;
        _rotation = Object().LocalRotation();
    }

    bool _isStaticCamera = false;
    Ref<Camera> _cam;
    float _fov = 0;
    glm::quat _rotation = NoRotation;
};
