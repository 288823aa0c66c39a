/*
 * Takes the picture from the render system and returns it, saving a PNG on the way if the
 * environment names a folder.
 */
#include "support/engine/Screenshots.h"

#include "engine/render/RenderSystem.h"

#include <fmt/core.h>

#include <cstdlib>

Bitmap TakeScreenshot(std::string_view name) {
    Bitmap picture = RenderSystem::Instance().Screenshot();
    if (const char* folder = std::getenv("BOUGHKEEP_SCREENSHOTS")) {
        std::filesystem::create_directories(folder);
        picture.WritePng(fmt::format("{}/{}.png", folder, name));
    }
    return picture;
}
