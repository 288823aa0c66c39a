#pragma once

#include "engine/scene/Component.h"

class Camera;

// Makes a camera of the scene reachable through the container. A later provider replaces an earlier one.
class CameraProvider : public Component {
public:
    ::Camera& Camera() const { return *_camera; }

    static constexpr auto Fields(auto field) { return std::tuple{field("camera", &CameraProvider::_camera)}; }

private:
    Ref<::Camera> _camera;
};

// The camera that shows the world.
class MainCameraProvider : public CameraProvider {
    void OnCreate() override;
};

// The camera of the main canvas.
class UICameraProvider : public CameraProvider {
    void OnCreate() override;
};
