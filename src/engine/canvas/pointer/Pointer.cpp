/*
 * Finds the objects whose graphics take hits under a screen point. One walk over the canvases,
 * from back to front, gathers them, and the other questions here are answered from its list, so
 * they cannot disagree about what is reachable.
 */
#include "engine/canvas/pointer/Pointer.h"

#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/input/Input.h"

#include <algorithm>

namespace Pointer {

std::vector<SceneObject*> ObjectsAt(glm::vec2 screenPoint) {
    std::vector<SceneObject*> objects;
    for (const Canvas* canvas : CanvasSystem::BackToFront()) {
        CanvasSystem::VisitGraphics(*canvas, [&](Graphic& graphic, const Appearance& appearance) {
            const bool isReachable =
                appearance.BlocksHits && (!appearance.Clip || appearance.Clip->Contains(screenPoint));
            if (isReachable && graphic.TakesHits() && graphic.Rect().ContainsScreenPoint(screenPoint))
                objects.push_back(&graphic.Object());
        });
    }
    // The walk meets the back first, so turning the list round puts the topmost in front, where
    // ObjectAt takes it.
    std::ranges::reverse(objects);
    return objects;
}

SceneObject* ObjectAt(glm::vec2 screenPoint) {
    const std::vector<SceneObject*> objects = ObjectsAt(screenPoint);
    return objects.empty() ? nullptr : objects.front();
}

bool IsOverUi(glm::vec2 screenPoint) {
    return ObjectAt(screenPoint) != nullptr;
}

bool IsOverUi() {
    const auto touches = Input::Touches();
    return IsOverUi(touches.empty() ? Input::MousePosition() : touches.back().Position);
}

} // namespace Pointer
