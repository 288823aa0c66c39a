#pragma once

#include <glm/glm.hpp>

// The one pointer of the device: the mouse on a desktop, the first touch on a phone.
namespace InputUtils {

bool PointerIsDown();
// (0, 0) when there is no pointer.
glm::vec2 PointerPosition();

} // namespace InputUtils
