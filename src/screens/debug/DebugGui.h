#pragma once

#include "base/Event.h"
#include "engine/canvas/sprites/Sprite.h"

#include <glm/glm.hpp>

#include <string>

class SceneObject;

// Throw-away interfaces, which a callback describes anew each frame with one call for each element.
namespace DebugMenu::DebugGui {

// Replaces the children of `page`, a row or column on a canvas, by what `contents` draws.
void Draw(SceneObject& page, const Event<>& contents);
// Its scale applies to the elements that are drawn from now on.
glm::mat4& Matrix();

// These are for `contents` alone.
void Text(std::string text);
void Picture(SpriteRef sprite, glm::vec2 size);
// One line. Returns the text with this frame's letters, digits and spaces added; the left arrow deletes.
std::string TextField(std::string text);

} // namespace DebugMenu::DebugGui

// Enlarges what DebugGui draws between Begin and End, so that it can be read on a dense screen.
namespace DebugMenu::GUIScaler {

// The density, in dots an inch, that needs no scaling.
constexpr float BASE_SCALE = 160;

// Only the first call counts, and a scale below 1.1 is ignored.
void Initialize(float scale);
// From the screen's density.
void Initialize();
// 0 until there is one.
float Scale();

void Begin();
void End();

} // namespace DebugMenu::GUIScaler
