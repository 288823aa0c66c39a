#pragma once

#include "engine/scene/Component.h"
#include "world/night/PathGuards.h"

#include <optional>

class LocalizerLabel;
class PointerMarkerProvider;
class TowerEntity;

// By day, before a night that sends its waves down a path that no night took before, says which path that
// is, by the side of the screen that its wisps come in from, and pins a free plot beside it. It falls silent
// once a tower guards that path, and at nightfall.
class NewPathWarning : public Component {
public:
    struct Warning {
        std::string Path;
        ScreenSide Side = ScreenSide::Top;
        // Null when the path has no plot left.
        TowerEntity* Plot = nullptr;
    };

    // Nothing while a night runs, or when the coming one opens no path that lacks a tower.
    static std::optional<Warning> Find();

    static constexpr auto Fields(auto field) {
        using S = NewPathWarning;
        return std::tuple{field("_Panel", &S::_panel), field("_Text", &S::_text),
                          field("_PlotPin", &S::_plotPinTemplate)};
    }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnLateFrame() override;

    void Show(const std::optional<Warning>& warning);
    SceneObject& Pin();

    Ref<SceneObject> _panel;
    Ref<LocalizerLabel> _text;
    // Copied into the world, where it stands over the plot.
    Ref<PointerMarkerProvider> _plotPinTemplate;
    Ref<SceneObject> _plotPin;
};
