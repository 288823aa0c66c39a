#pragma once

#include <glm/ext/vector_int2.hpp>

// The area that the game is drawn in, with (0, 0) at its lower left. It has a size even with no window.
namespace Screen {

// In pixels; never zero.
glm::ivec2 Size();
int Width();
int Height();

// The RenderSystem calls this when the window changes. With no window it is how a test resizes the screen.
void SetSize(glm::ivec2 size);

} // namespace Screen
