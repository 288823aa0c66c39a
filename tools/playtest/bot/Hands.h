#pragma once

#include "engine/input/Controls.h"
#include "engine/scene/Routine.h"

#include <glm/glm.hpp>

class Button;
class SceneObject;

// The bot's only hold on the game: the events that a keyboard and a mouse would send.
namespace Hands {

constexpr Key AttackKey = Key::E;
constexpr Key EatKey = Key::Digit1;
constexpr Key WhirlKey = Key::Digit2;
constexpr Key HornKey = Key::Digit3;
constexpr Key BagKey = Key::I;

void Tap(Key key);
// Holds the movement keys that come nearest to a direction on the ground; for zero, none.
void Steer(glm::vec3 direction);
// Releases whatever is held.
void LetGo();

// The middle of an object's rectangle on the screen.
glm::vec2 PlaceOf(const SceneObject& object);
// Whether a press in its middle would reach it.
bool CanReach(const SceneObject& object);
// The first button at or below the object that a click would work, or null.
Button* FindButton(const SceneObject& within);

Routine Click(glm::vec2 place);
// The button of that name, or with none the first. Does nothing if it cannot be clicked now.
Routine ClickButton(const SceneObject& within, std::string_view name = {});
Routine Drag(glm::vec2 from, glm::vec2 to);
// Positive notches are away from the player.
Routine TurnWheel(glm::vec2 place, float notches);

} // namespace Hands
