/*
 * Keeps one camera active by switching the old top off before the list changes and the new top on
 * afterwards. CameraStackNode feeds the stack: it pushes its camera or switches it off at start,
 * and removes it on destruction. Listeners of OnCameraChanged hear of both halves of a change.
 */
#include "app/cameras/CameraStack.h"

#include "base/Log.h"
#include "core/di/Container.h"
#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace {

void Switch(Camera& camera, bool state) {
    camera.SetEnabled(state);
    if (auto* listener = camera.Object().GetComponent<AudioListener>())
        listener->SetEnabled(state);
}

} // namespace

void CameraStack::Push(Camera* cam) {
    if (!cam) {
        Log::Error("Can't push null to camera stack");
        return;
    }
    // A camera is held once, so pushing it again moves it to the top: with A below B, pushing A
    // leaves B, switches B off, then adds A and switches it on.
    std::erase(Cameras, cam);
    SetActiveCameraState(false);
    Cameras.emplace_back(cam);
    SetActiveCameraState(true);
}

void CameraStack::RemoveCamera(const Camera* cam) {
    // Only the top is enabled, so a camera further down can be erased without any switching.
    if (cam == TopCamera())
        Pop();
    else
        std::erase(Cameras, cam);
}

void CameraStack::Pop() {
    if (Cameras.size() <= 1)
        return;
    SetActiveCameraState(false);
    Cameras.pop_back();
    SetActiveCameraState(true);
}

void CameraStack::SetActiveCameraState(bool state) {
    if (Camera* top = TopCamera()) {
        // Raised before the switch, so listeners still find the camera in its former state.
        OnCameraChanged.Raise(*top, state);
        Switch(*top, state);
    }
}

void CameraStackNode::Inject(Container& container) {
    container.BuildUp(this);
}

void CameraStackNode::SafeStart() {
    const Ref<Camera> camera = Object().GetComponent<Camera>();
    if (ActivateOnStart)
        _stack->Push(camera.Get());
    else
        Switch(*camera, false);
}

void CameraStackNode::OnDestroy() {
    if (_stack)
        _stack->RemoveCamera(Object().GetComponent<Camera>());
}
