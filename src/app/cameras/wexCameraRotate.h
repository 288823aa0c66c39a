#pragma once

#include "engine/scene/SceneObject.h"

#include <optional>

class Camera;
class Light;

// A showroom camera. In float mode it circles an object by itself and follows drags; in focus mode
// it glides to a given pose, and a press sends it back to where it was.
class wexCameraRotate : public Component {
public:
    enum class FOV_MODE { DECAL, VISUAL_PART };

    struct Constrain2 {
        float min = 0;
        float max = 0;

        static constexpr auto Fields(auto field) {
            return std::tuple{field("min", &Constrain2::min), field("max", &Constrain2::max)};
        }
    };

    // Degrees a second.
    float floatingSpeed = 1;
    float mouseSensX = 15;
    float mouseSensY = 15;
    // Of the camera's height while it is dragged.
    Constrain2 verticalConstr;
    float decalFOV = 40;
    float visualPartFov = 40;
    // What it circles.
    Ref<SceneObject> car;
    Ref<Camera> uiCamera;
    // Always in focus mode.
    bool isSetupCamera = false;
    Ref<Light> cameraLight;

    void SetFocus(SceneObject* focus);
    // Stops the circling, and keeps the camera from gliding back.
    void SetPhotoMode(bool isOn);
    void SetFloat(bool isFloating);
    void SetFovDestination(float val) { _fovDestination = val; }
    void SetFOVMode(FOV_MODE mode);
    void ToggleLight(bool isOn) const;

    static constexpr auto Fields(auto field) {
        using S = wexCameraRotate;
        return std::tuple{field("floatingSpeed", &S::floatingSpeed),
                          field("mouseSensX", &S::mouseSensX),
                          field("mouseSensY", &S::mouseSensY),
                          field("verticalConstr", &S::verticalConstr),
                          field("decalFOV", &S::decalFOV),
                          field("visualPartFov", &S::visualPartFov),
                          field("car", &S::car),
                          field("uiCamera", &S::uiCamera),
                          field("isSetupCamera", &S::isSetupCamera),
                          field("cameraLight", &S::cameraLight)};
    }

private:
    struct Pose {
        glm::vec3 Position;
        glm::quat Rotation;
    };

    void OnStart() override;
    void OnFrame() override;

    void Focus();
    void Float();
    void Drag(glm::vec2 pixels);
    void Orbit(float degrees) const;
    // True once the pose is reached.
    bool MoveToPosRot(const Pose& pose) const;
    void ChangeFov(bool snap) const;

    Ref<Camera> _camera;
    Ref<SceneObject> _curFocus;
    // Where it was when focus mode began.
    std::optional<Pose> _lastPose;
    glm::vec2 _lastMousePos{0};
    int _moveDir = 1;
    float _origFov = 0;
    float _fovDestination = 0;
    float _defaultFloatingSpeed = 0;
    bool _isFloatAround = true;
    bool _isPhotoMode = false;
};
