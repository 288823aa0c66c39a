/*
 * Holds the enabled canvases and the rectangles that wait for a layout, which the static functions
 * share. A layout pass first fits the canvases and then lays out what is queued; DispatchInput
 * runs one before the pointer events, so that these meet settled rectangles. Drawing order comes
 * from sorting the canvases and walking each one's tree from parent to child.
 */
#include "engine/canvas/CanvasSystem.h"

#include "base/Global.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/render/Camera.h"

#include <algorithm>

namespace {

// The pointers are plain, so a canvas has to take itself out in OnDisable before it goes away.
Global<std::vector<Canvas*>> canvases;
Global<std::vector<Ref<UiRect>>> layoutQueue;

bool IsSortedApart(const SceneObject& object) {
    return std::ranges::any_of(*canvases, [&](const Canvas* canvas) {
        return canvas->OverrideSorting && &canvas->Object() == &object;
    });
}

// The appearance is passed by value, so what a child's modifiers change does not reach its
// siblings.
void Visit(const SceneObject& object, Appearance appearance, const CanvasSystem::GraphicVisitor& visit) {
    // All modifiers come before the first graphic, so their place among the object's components
    // does not matter to it.
    for (const Component* component : object.Components()) {
        const auto* modifier = dynamic_cast<const IAppearanceModifier*>(component);
        if (modifier && component->IsEnabled())
            modifier->Modify(appearance);
    }
    for (Component* component : object.Components()) {
        if (auto* graphic = dynamic_cast<Graphic*>(component); graphic && graphic->IsActiveAndEnabled())
            visit(*graphic, appearance);
    }
    for (const SceneObject* child : object.Children()) {
        // A canvas sorted apart is left out with all below it, as BackToFront lists it by itself;
        // visiting it here too would draw it twice.
        if (child->IsActive() && !IsSortedApart(*child))
            Visit(*child, appearance, visit);
    }
}

} // namespace

std::vector<const Canvas*> CanvasSystem::BackToFront() {
    std::vector<const Canvas*> sorted;
    for (Canvas* canvas : *canvases) {
        if (canvas->OverrideSorting || !canvas->OuterCanvas())
            sorted.push_back(canvas);
    }
    // False sorts before true, so canvases with a camera come first, by depth and then SortOrder.
    // Equal ones stay in the order in which they were enabled.
    std::ranges::stable_sort(sorted, {}, [](const Canvas* canvas) {
        const Camera* camera = canvas->DrawingCamera();
        return std::tuple(camera == nullptr, camera ? camera->Depth : 0, canvas->SortOrder);
    });
    return sorted;
}

void CanvasSystem::VisitGraphics(const Canvas& canvas, const GraphicVisitor& visit) {
    Visit(canvas.Object(), {}, visit);
}

void CanvasSystem::DispatchInput() {
    LayOut();
    _pointer.Dispatch();
}

void CanvasSystem::LayOut() {
    for (Canvas* canvas : *canvases)
        canvas->FitScreen();
    // The queue is emptied before the loop, so a rectangle queued during a layout waits for the
    // next pass and does not disturb the iteration. The flag is cleared even for an inactive one,
    // which could not be told from a waiting one otherwise.
    for (const Ref<UiRect>& rect : std::exchange(*layoutQueue, {})) {
        // One that is inactive asks again when it is enabled.
        if (rect && std::exchange(rect->_awaitsLayout, false) && rect->Object().IsActiveInHierarchy())
            rect->LayOutNow();
    }
}

void CanvasSystem::Add(Canvas& canvas) {
    canvases->push_back(&canvas);
}

void CanvasSystem::Remove(Canvas& canvas) {
    std::erase(*canvases, &canvas);
}

void CanvasSystem::QueueLayout(UiRect& rect) {
    layoutQueue->emplace_back(&rect);
}
