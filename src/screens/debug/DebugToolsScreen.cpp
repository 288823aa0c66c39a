/*
 * Connects the three buttons of the developers' menu to the GUI, which opens the chosen screen.
 * The GUI is injected on creation, before any click can need it. Leaving hides this menu and
 * brings back the hero's controls, while the other two buttons only ask for a screen to be shown.
 */
#include "screens/debug/DebugToolsScreen.h"

#include "core/di/ContainerHolder.h"
#include "engine/canvas/controls/Button.h"
#include "screens/controls/UserControllsOverlay.h"
#include "screens/debug/CameraToolsDebugScreen.h"
#include "screens/debug/TowerDefenseToolsDebugScreen.h"
#include "ui/gui/Gui.h"

void DebugToolsScreen::OnCreate() {
    BuildUp(this);
    _buttonExit->OnClick.Subscribe(this, &DebugToolsScreen::OnClickExit);
    _cameraToolsButton->OnClick.Subscribe(this, &DebugToolsScreen::OnCameraToolsClick);
    _towerDefenseToolsButton->OnClick.Subscribe(this, &DebugToolsScreen::OnTowerDefenseToolsClick);
}

void DebugToolsScreen::OnClickExit() const {
    _gui->Hide(Object());
    _gui->Show<UserControllsOverlay>();
}

void DebugToolsScreen::OnCameraToolsClick() const {
    _gui->Show<CameraToolsDebugScreen>();
}

void DebugToolsScreen::OnTowerDefenseToolsClick() const {
    _gui->Show<TowerDefenseToolsDebugScreen>();
}
