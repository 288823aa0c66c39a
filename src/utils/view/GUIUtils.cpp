/*
 * Maps points and rectangles between the screen, interface rectangles and the world seen by a
 * camera. Viewport coordinates, from 0 to 1 across the picture, are the link: world points are
 * projected to them and scaled to the picture, and pointer positions are turned into them to cast
 * a ray. Rectangles meet in screen space as axis-aligned boxes, which the fitting and offset
 * functions work on. Nothing here keeps state between calls.
 */
#include "utils/view/GUIUtils.h"

#include "engine/canvas/UiRect.h"
#include "engine/canvas/pointer/Pointer.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace {

// For a positive default, gives the smaller of the default and the distance to the border. With a
// border at 0 and a default of 100, position 30 gives 30 and position 250 gives 100.
float OffsetNearBorder(float position, float border, float defaultOffset) {
    const float share = std::abs(position - border) / defaultOffset;
    // The share is 0 / 0 when the default is 0 and the position is on the border; the result is
    // then 0 instead of NaN.
    return std::isnan(share) ? 0 : defaultOffset * std::min(share, 1.0f);
}

Ray RayThrough(const UiRect& picture, glm::vec2 size, glm::vec2 pointerPosition, const Camera& camera) {
    // The local point is measured from the centre, so dividing by the size gives -0.5 to 0.5
    // inside the picture. On a picture 200 wide, a pointer 50 right of the centre gives 0.25 + 0.5
    // = 0.75 of the camera's width.
    const glm::vec2 viewportPoint = picture.ScreenToLocal(pointerPosition) / size + 0.5f;
    return camera.ScreenPointToRay(viewportPoint * glm::vec2(camera.PixelSize()));
}

glm::vec3 HitOrEnd(const Ray& ray, float length, LayerMask layers) {
    const std::optional<RaycastHit> hit = Physics::Linecast(ray.Origin, ray.PointAt(length), layers);
    // A miss gives the far end of the line, so the caller cannot tell it from a hit by the value
    // alone.
    return hit ? hit->Point : ray.PointAt(length);
}

} // namespace

namespace GUIUtils {

using namespace RectKeyPoints;

std::vector<SceneObject*> GetUIElements(glm::vec2 atScreenPosition) {
    return Pointer::ObjectsAt(atScreenPosition);
}

SceneObject* GetUIElement(glm::vec2 atScreenPosition) {
    return Pointer::ObjectAt(atScreenPosition);
}

std::optional<glm::vec2> KeyPointsMasksToAnchors(uint8_t keyPoints) {
    const auto has = [keyPoints](uint8_t flag) { return (keyPoints & flag) != 0; };
    // Bottom with Right is 10, the largest valid set. Left with Right is already 12, so the
    // comparison rejects that pair along with unknown bits; Top with Bottom is 3 and needs its own
    // test.
    if (keyPoints == 0 || keyPoints > (Bottom | Right) || (has(Top) && has(Bottom)))
        return std::nullopt;
    // Each axis starts in the middle at 1 of 2 and moves one step for each flag: Top with Right
    // gives (1, 1), and Left alone gives (0, 0.5).
    return glm::vec2(1 + has(Right) - has(Left), 1 + has(Top) - has(Bottom)) / 2.0f;
}

uint8_t OverlapRect(glm::vec2 size, glm::vec2 center, const Box& targetRect) {
    const auto ifOutside = [&](uint8_t flag, float x, float y) {
        // A point inside adds nothing, so a total of 0 means that all four lie within the target.
        return targetRect.Contains(center + glm::vec2(x, y)) ? 0 : flag;
    };
    return ifOutside(Top, 0, size.y) | ifOutside(Bottom, 0, -size.y) | ifOutside(Left, size.x, 0) |
           ifOutside(Right, -size.x, 0);
}

Box RectToScreenSpace(const UiRect& rect) {
    const glm::vec2 size = rect.Size() * glm::vec2(rect.Object().WorldScale());
    // The object's position is that of its pivot, so the corner lies back by the pivot's share of
    // the size. A 100 by 40 rectangle at (300, 200) with its pivot at (0.5, 0.5) starts at (250,
    // 180).
    return Box::FromCorner(glm::vec2(rect.Object().Position()) - size * rect.Pivot(), size);
}

Box FittingScreenRect(std::span<const UiRect* const> rects) {
    if (rects.empty())
        throw std::invalid_argument("There is no rectangle to fit");
    // Starting from a real rectangle keeps the origin, or any other made-up point, out of the
    // union.
    Box all = RectToScreenSpace(*rects.front());
    for (const UiRect* rect : rects.subspan(1))
        all = all.Union(RectToScreenSpace(*rect));
    return all;
}

void Fit(UiRect& rect, const Box& screenRect) {
    const SceneObject* parent = rect.Object().Parent();
    const auto toParent = [parent](glm::vec2 point) {
        return parent ? glm::vec2(parent->InverseTransformPoint({point, 0})) : point;
    };
    // The corners are converted rather than the size, so the parent's scale is accounted for.
    const Box local{toParent(screenRect.Min), toParent(screenRect.Max)};
    // With the anchors together at one point, the size delta is the full size, which is why the
    // box's size can be assigned below.
    rect.SetAnchors(Anchors::At({0.5f, 0.5f}));
    rect.Object().SetLocalPosition({local.Center(), 0});
    rect.SetSizeDelta(local.Size());
}

void Fit(UiRect& sumRect, std::span<const UiRect* const> rects) {
    Fit(sumRect, FittingScreenRect(rects));
}

glm::vec2 CalculateAdjustedOffset(glm::vec2 screenPosition, glm::vec2 defaultOffset, glm::vec2 borders,
                                  bool rightHand) {
    const float x = OffsetNearBorder(screenPosition.x, borders.x, defaultOffset.x);
    return {rightHand ? -x : x, OffsetNearBorder(screenPosition.y, borders.y, defaultOffset.y)};
}

glm::vec2 AdjustPositionInScreen(glm::vec2 screenPosition, glm::vec2 defaultOffset,
                                 glm::vec2 screenResolution, bool rightHand) {
    // These are the edges that the offset points towards: up, and left for the right hand or right
    // for the left. On a screen 1920 wide, a left-hand finger at 1890 with a default of 100 is
    // moved by only 30, to the edge itself.
    const glm::vec2 borders(rightHand ? 0 : screenResolution.x, screenResolution.y);
    return screenPosition + CalculateAdjustedOffset(screenPosition, defaultOffset, borders, rightHand);
}

glm::vec2 AdjustPositionInRect(glm::vec2 screenPosition, glm::vec2 defaultOffset, const UiRect& rect,
                               bool rightHand) {
    if (!rect.ContainsScreenPoint(screenPosition))
        return screenPosition;
    const Box area = RectToScreenSpace(rect);
    const glm::vec2 borders(rightHand ? area.Max.x : area.Min.x, area.Min.y);
    return screenPosition + CalculateAdjustedOffset(screenPosition, defaultOffset, borders, rightHand);
}

glm::vec2 WorldToRectPosition(const Camera& camera, const UiRect& picture, glm::vec3 worldPosition) {
    // A viewport point of (0.5, 0.25) on a 400 by 200 picture gives (200, 50).
    return glm::vec2(camera.WorldToViewportPoint(worldPosition)) * picture.Size();
}

glm::vec2 WorldToScreenPosition(const Camera& camera, const UiRect& picture, glm::vec3 worldPosition) {
    return RectToScreenSpace(picture).PointAt(camera.WorldToViewportPoint(worldPosition));
}

Box WorldToScreenRect(const Camera& camera, const UiRect& picture, glm::vec3 worldPositionA,
                      glm::vec3 worldPositionB) {
    const glm::vec2 a = WorldToScreenPosition(camera, picture, worldPositionA);
    const glm::vec2 b = WorldToScreenPosition(camera, picture, worldPositionB);
    // The two world points may project in either order, so the corners are sorted on each axis.
    return {glm::min(a, b), glm::max(a, b)};
}

glm::vec3 RectToWorldPosition(const UiRect& picture, glm::vec2 pointerPosition, const Camera& camera,
                              LayerMask raycastMask, glm::vec3& rayOrigin, glm::vec3& rayEnd,
                              float linecastLength) {
    const Ray ray = RayThrough(picture, picture.Size(), pointerPosition, camera);
    rayOrigin = ray.Origin;
    // This is the end of the whole line even when something is hit nearer; the hit point is only
    // in the result.
    rayEnd = ray.PointAt(linecastLength);
    return HitOrEnd(ray, linecastLength, raycastMask);
}

glm::vec3 RectToWorldPosition(const UiRect& picture, glm::vec2 pointerPosition, const Camera& camera,
                              LayerMask raycastMask, float linecastLength) {
    return HitOrEnd(RayThrough(picture, picture.SizeDelta(), pointerPosition, camera), linecastLength,
                    raycastMask);
}

glm::vec3 RectToWorldPosition(const UiRect& picture, glm::vec2 pointerPosition, const Camera& camera,
                              float linecastLength) {
    return RectToWorldPosition(picture, pointerPosition, camera, LayerMask::All(), linecastLength);
}

} // namespace GUIUtils
