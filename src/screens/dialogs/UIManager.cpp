/*
 * Turns a press of Escape into one step back through the open dialogs.
 */
#include "screens/dialogs/UIManager.h"

#include "core/di/ContainerHolder.h"
#include "engine/Application.h"
#include "engine/input/Input.h"
#include "engine/platform/RewardedVideo.h"
#include "screens/dialogs/SettingsDialog.h"
#include "ui/gui/Gui.h"
#include "ui/widgets/DefaultDialog.h"

void UIManager::OnCreate() {
    BuildUp(this);
}

void UIManager::OnFrame() {
    if (!Input::WentDown(Key::Escape) || RewardedVideo::Current().CoversGame())
        return;

    // With no dialog open, a first press shows the settings and a second one quits. A default
    // dialog that refuses to close, such as the game over one, swallows the press.
    const Ref<Component> top = _gui->TopDialog();
    const Ref<DefaultDialog> dialog = top.As<DefaultDialog>();
    if (!top)
        _gui->Show<SettingsDialog>(GuiScreenType::Dialog);
    else if (top.As<SettingsDialog>())
        Application::Quit();
    else if (!dialog || dialog->CanClose())
        _gui->Close(top->Object());
}
