#pragma once

#include "engine/canvas/Box.h"
#include "engine/scene/Layers.h"

#include <optional>
#include <span>
#include <vector>

class Camera;
class SceneObject;
class UiRect;

// Between the screen, the rectangles of the interface and the world. Screen positions are pixels, with y up.
namespace GUIUtils {

// What takes pointer hits there, the topmost first.
std::vector<SceneObject*> GetUIElements(glm::vec2 atScreenPosition);
SceneObject* GetUIElement(glm::vec2 atScreenPosition);

// Flags for the sides of a rectangle.
namespace RectKeyPoints {
constexpr uint8_t Top = 1;
constexpr uint8_t Bottom = 2;
constexpr uint8_t Left = 4;
constexpr uint8_t Right = 8;
} // namespace RectKeyPoints

// The anchor of one side or of a corner; nothing for any other set of flags.
std::optional<glm::vec2> KeyPointsMasksToAnchors(uint8_t keyPoints);

// The flags of those points, a whole `size` from the centre, that lie outside the target. Left is
// the point to the right of the centre, and Right the one to its left.
uint8_t OverlapRect(glm::vec2 size, glm::vec2 center, const Box& targetRect);

// Takes no account of rotation.
Box RectToScreenSpace(const UiRect& rect);
// Throws when there are no rectangles.
Box FittingScreenRect(std::span<const UiRect* const> rects);
// Makes a rectangle with a centred pivot cover a part of the screen, or the other rectangles.
void Fit(UiRect& rect, const Box& screenRect);
void Fit(UiRect& sumRect, std::span<const UiRect* const> rects);

// An offset that keeps something clear of the finger, and shrinks as the finger nears a border.
// For the right hand it points left.
glm::vec2 CalculateAdjustedOffset(glm::vec2 screenPosition, glm::vec2 defaultOffset, glm::vec2 borders,
                                  bool rightHand);
glm::vec2 AdjustPositionInScreen(glm::vec2 screenPosition, glm::vec2 defaultOffset,
                                 glm::vec2 screenResolution, bool rightHand);
// A position outside the rectangle stays as it is.
glm::vec2 AdjustPositionInRect(glm::vec2 screenPosition, glm::vec2 defaultOffset, const UiRect& rect,
                               bool rightHand);

// In all that follow, `picture` is a rectangle that shows what the camera sees.

// From the picture's lower left corner, in its own units.
glm::vec2 WorldToRectPosition(const Camera& camera, const UiRect& picture, glm::vec3 worldPosition);
glm::vec2 WorldToScreenPosition(const Camera& camera, const UiRect& picture, glm::vec3 worldPosition);
Box WorldToScreenRect(const Camera& camera, const UiRect& picture, glm::vec3 worldPositionA,
                      glm::vec3 worldPositionB);

// The first collider under the pointer, or else the end of the line. The picture's pivot must be
// its centre, and the last two forms take its size delta for its size.
glm::vec3 RectToWorldPosition(const UiRect& picture, glm::vec2 pointerPosition, const Camera& camera,
                              LayerMask raycastMask, glm::vec3& rayOrigin, glm::vec3& rayEnd,
                              float linecastLength);
glm::vec3 RectToWorldPosition(const UiRect& picture, glm::vec2 pointerPosition, const Camera& camera,
                              LayerMask raycastMask, float linecastLength);
glm::vec3 RectToWorldPosition(const UiRect& picture, glm::vec2 pointerPosition, const Camera& camera,
                              float linecastLength);

} // namespace GUIUtils
