#pragma once

#include "engine/scene/Component.h"

class Button;

// The HUD's button that opens the settings.
class SettingsBtn : public Component {
public:
    void OpenSettings() const;

    static constexpr auto Fields(auto field) { return std::tuple{field("_btn", &SettingsBtn::_btn)}; }

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Button> _btn;
};
