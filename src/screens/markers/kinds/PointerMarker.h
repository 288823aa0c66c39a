#pragma once

#include "engine/canvas/sprites/Sprite.h"
#include "engine/maths/Color.h"
#include "screens/markers/MarkerWidget.h"

#include <vector>

class Image;
class Label;

struct PointerMarkerData : MarkerData {
    SpriteRef IconSprite;
    // The room kept from the screen's edges, in canvas units.
    float BordersOffset = 0;
    // From the hero, in metres.
    float Distance = 0;
    bool ShowDistance = false;
    Color BGColor;
    Color DistanceTextColor;
};

// Sits over its target or, when that is out of sight, at the edge of the screen on the way to it. The
// widget's downward axis points at the target, while the icon and the distance stay upright.
class PointerMarkerWidget final : public MarkerWidgetOf<PointerMarkerData> {
public:
    // Where a pointer belongs, from the centre of a canvas of that size.
    static glm::vec2 PlaceOnCanvas(glm::vec3 viewportPoint, glm::vec2 canvasSize, float bordersOffset);

    // Also turns the widget.
    glm::vec2 TransformPosition(glm::vec3 worldPosition) override;

    static constexpr auto Fields(auto field) {
        using S = PointerMarkerWidget;
        return std::tuple{field("_Icon", &S::_icon), field("_DistanceText", &S::_distanceText),
                          field("_BGImages", &S::_bgImages)};
    }

private:
    void HandleData(const PointerMarkerData& data) override;

    Ref<Image> _icon;
    Ref<Label> _distanceText;
    std::vector<Ref<Image>> _bgImages;
};

// Points the way to its object while the hero is far from it.
class PointerMarkerProvider : public MarkerProviderOf<PointerMarkerWidget, PointerMarkerData> {
public:
    bool GetVisibility() const override;

    static constexpr auto Fields(auto field) {
        using S = PointerMarkerProvider;
        return std::tuple{field("Sprite", &S::_sprite),
                          field("DistanceFromHeroRequired", &S::_distanceFromHeroRequired),
                          field("BordersOffset", &S::_bordersOffset),
                          field("ShowDistance", &S::_showDistance),
                          field("BGColor", &S::_bgColor),
                          field("DistanceTextColor", &S::_distanceTextColor)};
    }

private:
    void RefreshData(PointerMarkerData& data) override;
    std::optional<float> DistanceFromHero() const;

    SpriteRef _sprite;
    float _distanceFromHeroRequired = 0;
    float _bordersOffset = 0;
    bool _showDistance = false;
    Color _bgColor = Color::White;
    Color _distanceTextColor = Color::White;
};
