#pragma once

#include "engine/scene/Component.h"

class Gui;

// Answers the back key: it closes the top dialog or opens the settings, and from the settings it quits.
class UIManager : public Component {
public:
    static constexpr auto Dependencies(auto field) { return std::tuple{field("_gui", &UIManager::_gui)}; }

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<Gui> _gui;
};
