/*
 * Opens the settings dialog from a button, listening for clicks only while the component is
 * enabled.
 */
#include "screens/dialogs/SettingsBtn.h"

#include "core/di/ContainerHolder.h"
#include "engine/canvas/controls/Button.h"
#include "screens/dialogs/SettingsDialog.h"
#include "ui/gui/Gui.h"

void SettingsBtn::OpenSettings() const {
    Resolve<Gui>()->Show<SettingsDialog>(GuiScreenType::Dialog);
}

void SettingsBtn::OnEnable() {
    _btn->OnClick.Subscribe(this, &SettingsBtn::OpenSettings);
}

// Without this, enabling the component again would add a second subscription.
void SettingsBtn::OnDisable() {
    _btn->OnClick.Clear();
}
