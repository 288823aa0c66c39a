#pragma once

#include "engine/canvas/Box.h"
#include "engine/scene/Component.h"
#include "screens/markers/AreaGrid.h"

#include <optional>
#include <span>
#include <typeindex>
#include <vector>

class MarkerProvider;
class MarkerService;
class MarkerWidget;

// The permanent screen on which all markers are drawn; its template sorts it under the HUD. It lends each
// visible provider a widget of its kind, from a pool that only grows. There is one; a second destroys itself.
class MarkerCanvas : public Component {
public:
    // Null before start-up has shown it.
    static MarkerCanvas* Instance();

    void TryRegisterProviders(std::span<const Ref<MarkerProvider>> providers);
    // For the provider's whole life, enabled or not.
    void TryRegisterProvider(MarkerProvider& provider);
    void UnregisterProvider(MarkerProvider& provider);

    // The oldest inactive widget of exactly this class, or else a new one.
    MarkerWidget* GetMarker(std::type_index widgetType);
    // Null, with a message, when the class has no template.
    MarkerWidget* AddMarker(std::type_index widgetType);

    // Whether Settle moves widgets at all. Off, each stays where its provider puts it.
    bool Settles = true;

    // Moves a widget that has just been placed by the shortest way to where all that it draws lies on the
    // screen, off the HUD and off the widgets settled before it in this frame; a card also off the hero and
    // off the units near its point, so that it never hides a fight at what it stands on. A bar placed wholly
    // off the screen stands over what is out of sight, and is left there.
    void Settle(MarkerWidget& widget);

    static constexpr auto Fields(auto field) {
        return std::tuple{field("_HeroSize", &MarkerCanvas::_heroSize),
                          field("_FightRadius", &MarkerCanvas::_fightRadius)};
    }
    static constexpr auto Dependencies(auto field) {
        return std::tuple{field("_MarkerService", &MarkerCanvas::_markerService)};
    }

protected:
    virtual bool CheckCompatability(const MarkerProvider&) const { return true; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnProviderVisibilityChanged(MarkerProvider& provider);
    // Puts in `_fight`, in pixels, what a card keeps off: the hero, and the units near its point.
    void ListFight(const MarkerWidget& widget);

    glm::vec2 _heroSize{1, 2}; // metres, the box round the hero that cards keep off
    float _fightRadius = 4;    // metres along the ground from a card's point to the units that it keeps off
    // In this frame: the screen, the screen less the room kept along its edges, and what widgets keep off,
    // which is the HUD with that room round it and the widgets settled so far with half as much.
    Box _window;
    Box _screen;
    AreaGrid _keptOff;
    std::vector<Box> _hud;
    int64_t _settledFrame = -1;
    // Of the widget being settled.
    std::vector<Box> _fight;

    Ref<MarkerService> _markerService;
    std::vector<Ref<MarkerProvider>> _markerProviders;
    std::vector<Ref<MarkerWidget>> _markerWidgets;
};
