/*
 * Asks SDL about display 0 and turns a failed query into 0.
 */
#include "engine/render/Display.h"

#include <SDL.h>

float Display::Density() {
    float dotsAnInch = 0;
    return SDL_GetDisplayDPI(0, &dotsAnInch, nullptr, nullptr) == 0 ? dotsAnInch : 0;
}
