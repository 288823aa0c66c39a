#pragma once

#include "base/EnumNames.h"

// A member's name is its scene's name, and the id of the player's location.
enum class SceneType { Initialization, CampLocation };

constexpr auto EnumNames(SceneType) {
    using enum SceneType;
    return NameTable<SceneType>({{Initialization, "Initialization"}, {CampLocation, "CampLocation"}});
}
