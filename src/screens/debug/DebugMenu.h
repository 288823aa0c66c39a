#pragma once

#include "base/Event.h"
#include "engine/canvas/sprites/Sprite.h"
#include "engine/scene/Component.h"

#include <algorithm>

namespace DebugMenu {

// Where any component can offer a tab for a debug menu. No panel shows the tabs in the game as shipped.
class DebugMenuController final : public Component {
public:
    struct Tab {
        std::string Name;
        bool IsFolded = false;
        // Draws the tab's contents; hand it to DebugGui::Draw.
        Event<> OnDrawCallback;
    };

    // Made when first asked for, and kept across scene loads.
    static DebugMenuController& Instance();
    static bool Exists();

    bool DebugMenuEnabled() const { return _debugMenuEnabled; }
    const std::vector<Tab>& Tabs() const { return _tabs; }

    // Does nothing if the name is taken.
    template <typename Owner, typename Method>
    void AddMenuTab(std::string name, Owner* owner, Method draw) {
        if (std::ranges::find(_tabs, name, &Tab::Name) != _tabs.end())
            return;
        Tab& tab = _tabs.emplace_back();
        tab.Name = std::move(name);
        tab.OnDrawCallback.Subscribe(owner, draw);
    }

    // Removes every tab that this method of this owner draws.
    template <typename Method>
    void RemoveMenuTab(const Tracked* owner, Method draw) {
        for (Tab& tab : _tabs)
            tab.OnDrawCallback.Unsubscribe(owner, draw);
        std::erase_if(_tabs, [](const Tab& tab) { return !tab.OnDrawCallback.HasSubscribers(); });
    }

private:
    std::vector<Tab> _tabs;
    bool _debugMenuEnabled = false;
};

// Offers four sample tabs for as long as it lives.
class DebugMenuTest final : public Component {
public:
    static constexpr auto Fields(auto field) {
        return std::tuple{field("_texture", &DebugMenuTest::_texture)};
    }

private:
    void OnCreate() override;
    void OnDestroy() override;

    void DrawTextField();
    void DrawFailure();
    void DrawPicture();
    void DrawNumbers();

    SpriteRef _texture;
    std::string _text1;
};

} // namespace DebugMenu
