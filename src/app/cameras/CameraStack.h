#pragma once

#include "base/Event.h"
#include "core/di/scene/InitableComponent.h"

#include <vector>

class Camera;

// Cameras of which only the top one, with its audio listener, is enabled.
class CameraStack : public Component {
public:
    // The last is the top.
    std::vector<Ref<Camera>> Cameras;
    // With whether the camera is being enabled.
    Event<Camera&, bool> OnCameraChanged;

    void Push(Camera* cam);
    // The only camera of the stack stays.
    void RemoveCamera(const Camera* cam);
    Camera* TopCamera() const { return Cameras.empty() ? nullptr : Cameras.back().Get(); }

    static constexpr auto Fields(auto field) { return std::tuple{field("Cameras", &CameraStack::Cameras)}; }

private:
    void Pop();
    void SetActiveCameraState(bool state);
};

// Puts the camera of its object on the registered stack, or switches it off, and takes it off the
// stack when it is destroyed.
class CameraStackNode : public InitableComponent {
public:
    bool ActivateOnStart = false;

    static constexpr auto Fields(auto field) {
        return std::tuple_cat(InitableComponent::Fields(field),
                              std::tuple{field("_activateOnStart", &CameraStackNode::ActivateOnStart)});
    }
    static constexpr auto Dependencies(auto field) {
        return std::tuple{field("_stack", &CameraStackNode::_stack)};
    }

private:
    void Inject(Container& container) override;
    void SafeStart() override;
    void OnDestroy() override;

    Ref<CameraStack> _stack;
};
