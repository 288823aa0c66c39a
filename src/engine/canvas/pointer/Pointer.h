#pragma once

#include <glm/glm.hpp>

#include <vector>

class SceneObject;

// What lies under a point of the screen, on any canvas.
namespace Pointer {

constexpr float DragThreshold = 10; // pixels

// The objects whose graphics take hits there, the topmost first.
std::vector<SceneObject*> ObjectsAt(glm::vec2 screenPoint);
// The topmost of them, or null.
SceneObject* ObjectAt(glm::vec2 screenPoint);

bool IsOverUi(glm::vec2 screenPoint);
// The same for the latest touch or, with none, for the mouse.
bool IsOverUi();

} // namespace Pointer
