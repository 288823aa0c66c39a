#include "screens/debug/CameraToolsDebugScreen.h"

#include "app/cameras/SimpleFollowCamera.h"
#include "core/di/ContainerHolder.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/render/Camera.h"
#include "screens/controls/UserControllsOverlay.h"
#include "ui/gui/Gui.h"

void CameraToolsDebugScreen::OnStart() {
    BuildUp(this);
    _camera = Camera::Main()->Object().GetComponent<SimpleFollowCamera>();
    _xOffsetSlider->SetValue(_camera->offset.x);
    _yOffsetSlider->SetValue(_camera->offset.y);
    _zOffsetSlider->SetValue(_camera->offset.z);
    _angleSlider->SetValue(ToEuler(_camera->Object().Rotation()).x);

    for (const Ref<Slider>& slider : {_xOffsetSlider, _yOffsetSlider, _zOffsetSlider})
        slider->OnValueChanged.Subscribe(this, &CameraToolsDebugScreen::OnOffsetChanged);
    _angleSlider->OnValueChanged.Subscribe(this, &CameraToolsDebugScreen::OnAngleChanged);
    _buttonExit->OnClick.Subscribe(this, &CameraToolsDebugScreen::OnClickExit);
}

void CameraToolsDebugScreen::OnOffsetChanged() const {
    _camera->offset = {_xOffsetSlider->Value(), _yOffsetSlider->Value(), _zOffsetSlider->Value()};
}

void CameraToolsDebugScreen::OnAngleChanged(float pitch) const {
    _camera->Object().SetRotation(FromEuler({pitch, 0, 0}));
}

void CameraToolsDebugScreen::OnClickExit() const {
    _gui->Hide(Object());
    _gui->Show<UserControllsOverlay>();
}
