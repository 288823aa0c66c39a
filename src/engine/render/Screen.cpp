/*
 * Holds one screen size for the program, 1280 by 720 until SetSize replaces it.
 */
#include "engine/render/Screen.h"

#include "base/Global.h"

#include <glm/glm.hpp>

namespace {

struct ScreenState {
    glm::ivec2 Size{1280, 720};
};

Global<ScreenState> screen;

} // namespace

glm::ivec2 Screen::Size() {
    return screen->Size;
}

int Screen::Width() {
    return screen->Size.x;
}

int Screen::Height() {
    return screen->Size.y;
}

void Screen::SetSize(glm::ivec2 size) {
    // Each axis is clamped by itself: (0, 600) becomes (1, 600).
    screen->Size = glm::max(size, 1);
}
