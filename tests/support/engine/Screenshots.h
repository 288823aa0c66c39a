#pragma once

#include "engine/render/Bitmap.h"

#include <string_view>

// Draws the screen as it is now; the test's engine needs an off-screen window. To look at the picture, name a
// folder in the environment variable BOUGHKEEP_SCREENSHOTS: it is saved there as <name>.png.
Bitmap TakeScreenshot(std::string_view name);
