/*
 * Places a pointer over its target or at the edge of the canvas, turns it, and fills in its icon
 * and distance. The provider shows it only while the hero is farther away than the required
 * distance.
 */
#include "screens/markers/kinds/PointerMarker.h"

#include "app/scene/HeroProvider.h"
#include "base/Rounding.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/render/Camera.h"
#include "units/unit/GameUnit.h"

glm::vec2 PointerMarkerWidget::PlaceOnCanvas(glm::vec3 viewportPoint, glm::vec2 canvasSize,
                                             float bordersOffset) {
    const glm::vec3 point = viewportPoint;
    // Viewport coordinates run from 0 to 1, so subtracting a half moves the origin to the centre.
    // On a canvas of 1920 by 1080, (0.75, 0.5) becomes (480, 0).
    const glm::vec2 fromCentre = canvasSize * (glm::vec2(point) - 0.5f);
    if (point.z > 0 && point.x > 0 && point.x < 1 && point.y > 0 && point.y < 1)
        return fromCentre;

    // The projection mirrors what is behind the camera.
    const glm::vec2 direction = point.z < 0 ? -fromCentre : fromCentre;
    // With the same canvas and an offset of 60, the pointer may go 900 to either side and 480 up
    // or down.
    const glm::vec2 limits = canvasSize / 2.f - bordersOffset;
    // A point straight behind the camera has no direction to follow. It goes to the right edge,
    // which also avoids dividing zero by zero below.
    if (direction == glm::vec2(0))
        return {limits.x, 0};
    // Dividing by the larger ratio puts the pointer on the border without changing its direction.
    // For (1800, 480) and limits (900, 480) the ratios are 2 and 1, which gives (900, 240).
    const glm::vec2 overshoot = glm::abs(direction) / limits;
    return direction / glm::max(overshoot.x, overshoot.y);
}

glm::vec2 PointerMarkerWidget::TransformPosition(glm::vec3 worldPosition) {
    const PointerMarkerData* data = ShownData();
    const glm::vec2 position = PlaceOnCanvas(Camera::Main()->WorldToViewportPoint(worldPosition),
                                             ParentSize(), data ? data->BordersOffset : 0);
    // Measures the angle from straight down: a position below the centre gives 0 degrees, one to
    // the right 90 and one above 180.
    const float fromDown = position == glm::vec2(0) ? 0 : glm::degrees(std::atan2(position.x, -position.y));
    Object().SetLocalRotation(AngleAxis(fromDown, Axis::Forward));
    return position;
}

void PointerMarkerWidget::HandleData(const PointerMarkerData& data) {
    _icon->SetSprite(data.IconSprite);
    _icon->KeepAspect = true;
    // The widget itself is rotated towards the target, so the icon's rotation is reset to keep it
    // upright. The distance text gets the same treatment.
    _icon->Object().SetRotation(NoRotation);

    _distanceText->Object().SetActive(data.ShowDistance);
    if (data.ShowDistance) {
        _distanceText->SetText(std::to_string(RoundToInt(data.Distance)));
        _distanceText->Object().SetRotation(NoRotation);
        _distanceText->SetColor(data.DistanceTextColor);
    }

    for (const Ref<Image>& image : _bgImages)
        image->SetColor(data.BGColor);
}

bool PointerMarkerProvider::GetVisibility() const {
    const std::optional<float> distance = DistanceFromHero();
    // Without a hero there is no distance, and the pointer stays hidden.
    return distance && *distance > _distanceFromHeroRequired;
}

void PointerMarkerProvider::RefreshData(PointerMarkerData& data) {
    MarkerProviderOf::RefreshData(data);
    data.IconSprite = _sprite;
    data.BordersOffset = _bordersOffset;
    data.ShowDistance = _showDistance;
    data.BGColor = _bgColor;
    data.DistanceTextColor = _distanceTextColor;
    // Keeps the last known distance if the hero is gone by now.
    if (_showDistance)
        data.Distance = DistanceFromHero().value_or(data.Distance);
}

std::optional<float> PointerMarkerProvider::DistanceFromHero() const {
    const Game::Unit* hero = FindHero();
    if (!hero)
        return std::nullopt;
    return glm::distance(hero->Position(), Object().Position());
}
