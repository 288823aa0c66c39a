/*
 * Declares a menu screen that holds three buttons and the GUI through which it opens other
 * screens. Fields binds the buttons by name and Dependencies the GUI, and OnCreate then connects
 * each button to its click handler.
 */
#pragma once

#include "engine/scene/Component.h"

class Button;
class Gui;

// The developers' menu, which leads to their other screens.
class DebugToolsScreen final : public Component {
public:
    void OnClickExit() const;
    void OnCameraToolsClick() const;
    void OnTowerDefenseToolsClick() const;

    static constexpr auto Fields(auto field) {
        using S = DebugToolsScreen;
        return std::tuple{field("_ButtonExit", &S::_buttonExit),
                          field("_CameraToolsButton", &S::_cameraToolsButton),
                          field("_TowerDefenseToolsButton", &S::_towerDefenseToolsButton)};
    }

    static constexpr auto Dependencies(auto field) {
        return std::tuple{field("GUI", &DebugToolsScreen::_gui)};
    }

private:
    void OnCreate() override;

    Ref<Gui> _gui;
    Ref<Button> _buttonExit;
    Ref<Button> _cameraToolsButton;
    Ref<Button> _towerDefenseToolsButton;
};
