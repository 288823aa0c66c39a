/*
 * Declares a screen with three sliders for the camera offset, one for its pitch, and an exit
 * button. OnEnable loads the sliders from the camera, and OnStart connects them to the handlers
 * that write back to it.
 */
#pragma once

#include "engine/scene/Component.h"

class Button;
class Gui;
class SimpleFollowCamera;
class Slider;

// Lets a developer try out the follow camera's offset and pitch.
class CameraToolsDebugScreen final : public Component {
public:
    static constexpr auto Fields(auto field) {
        using S = CameraToolsDebugScreen;
        return std::tuple{field("X_OffsetSlider", &S::_xOffsetSlider),
                          field("Y_OffsetSlider", &S::_yOffsetSlider),
                          field("Z_OffsetSlider", &S::_zOffsetSlider),
                          field("Angle_Slider", &S::_angleSlider), field("ButtonExit", &S::_buttonExit)};
    }

    static constexpr auto Dependencies(auto field) {
        return std::tuple{field("GUI", &CameraToolsDebugScreen::_gui)};
    }

private:
    void OnEnable() override;
    void OnStart() override;

    void OnOffsetChanged() const;
    void OnAngleChanged(float pitch) const;
    void OnClickExit() const;

    Ref<Gui> _gui;
    // Looked up again at each enabling and empty while the sliders are being loaded, so handlers
    // must test it before use.
    Ref<SimpleFollowCamera> _camera;
    Ref<Slider> _xOffsetSlider;
    Ref<Slider> _yOffsetSlider;
    Ref<Slider> _zOffsetSlider;
    Ref<Slider> _angleSlider;
    Ref<Button> _buttonExit;
};
