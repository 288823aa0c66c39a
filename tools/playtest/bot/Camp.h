#pragma once

#include "engine/maths/Maths.h"

#include <string>

class Component;
class IFocusable;
class SceneObject;
namespace Game {
class Unit;
}
namespace Qel {
class Unit;
}

// What the bot sees of the camp. All but IsOpen need it to be open.
namespace Camp {

// Loaded, with a living hero at the player's command.
bool IsOpen();
bool IsNight();
// The first seconds of a day, when the outcome of the night is written across the screen.
bool IsDawn();
// Since the day began.
float SecondsOfDay();

Game::Unit& Hero();
const IFocusable* Focus();
glm::vec3 TreePosition();
// All markers are drawn below it. Only that of the hero's focus has a button.
const SceneObject& Markers();

// Along the ground.
float Distance(glm::vec3 from, glm::vec3 to);
float DistanceTo(const Component& thing);
// As "Oak at (3, -12)".
std::string Describe(std::string_view name, const Component& thing);

// Of the hero's living enemies, and of the night's mobs alone. Null with none in range.
Qel::Unit* NearestEnemy(glm::vec3 point, float range);
Qel::Unit* NearestMob(glm::vec3 point, float range);
int CountEnemies(glm::vec3 point, float range);
// Those that a horn has called, and who still live.
int CountAllies();

} // namespace Camp
