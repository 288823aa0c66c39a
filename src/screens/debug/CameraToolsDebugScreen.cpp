/*
 * Copies the follow camera's offset and pitch into sliders when the screen opens, then writes
 * slider changes back to the camera. The camera reference doubles as a switch: while it is empty,
 * the change handlers do nothing.
 */
#include "screens/debug/CameraToolsDebugScreen.h"

#include "app/cameras/SimpleFollowCamera.h"
#include "core/di/ContainerHolder.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/render/Camera.h"
#include "screens/controls/UserControllsOverlay.h"
#include "ui/gui/Gui.h"

// The screen outlasts scenes, so it looks for the camera each time. It lets go of the last one first, or
// setting the sliders would move that.
void CameraToolsDebugScreen::OnEnable() {
    _camera = nullptr;
    const Ref<SimpleFollowCamera> camera = Camera::Main()->Object().GetComponent<SimpleFollowCamera>();
    _xOffsetSlider->SetValue(camera->offset.x);
    _yOffsetSlider->SetValue(camera->offset.y);
    _zOffsetSlider->SetValue(camera->offset.z);
    _angleSlider->SetValue(ToEuler(camera->Object().Rotation()).x);
    // Set last, once all four sliders hold this camera's values. Earlier, a change to the X slider
    // would have written the old Y and Z values into the offset.
    _camera = camera;
}

void CameraToolsDebugScreen::OnStart() {
    BuildUp(this);
    // One handler serves the three sliders, because it rebuilds the whole offset from all of them.
    for (const Ref<Slider>& slider : {_xOffsetSlider, _yOffsetSlider, _zOffsetSlider})
        slider->OnValueChanged.Subscribe(this, &CameraToolsDebugScreen::OnOffsetChanged);
    _angleSlider->OnValueChanged.Subscribe(this, &CameraToolsDebugScreen::OnAngleChanged);
    _buttonExit->OnClick.Subscribe(this, &CameraToolsDebugScreen::OnClickExit);
}

void CameraToolsDebugScreen::OnOffsetChanged() const {
    if (_camera)
        _camera->offset = {_xOffsetSlider->Value(), _yOffsetSlider->Value(), _zOffsetSlider->Value()};
}

void CameraToolsDebugScreen::OnAngleChanged(float pitch) const {
    // Replaces the whole rotation, so any yaw or roll the camera had becomes zero.
    if (_camera)
        _camera->Object().SetRotation(FromEuler({pitch, 0, 0}));
}

void CameraToolsDebugScreen::OnClickExit() const {
    _gui->Hide(Object());
    _gui->Show<UserControllsOverlay>();
}
