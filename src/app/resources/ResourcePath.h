/*
 * Builds content paths by joining a fixed prefix and a name. The folder constants end with a slash
 * because the functions append the name directly, and nothing here checks that the result exists.
 * Constants that name a single template or asset are complete and are used as they stand. Several
 * namespaces repeat the same function names, so a call has to name the right one.
 */
#pragma once

#include <string>
#include <string_view>

// Where things lie in the content folder. The functions complete a file name from the definitions.
namespace ResourcePath {

namespace Items {
constexpr std::string_view BaseTemplate = "Entities/PickableItemBase";
constexpr std::string_view ModelsFolder = "Models/Items/";
// "Sword" gives "Models/Items/Sword", and an empty name gives the bare folder. The result is a new
// string that does not depend on the argument's storage.
inline std::string GetModelPath(std::string_view filename) {
    return std::string(ModelsFolder).append(filename);
}
} // namespace Items

namespace Projectiles {
constexpr std::string_view TemplatesFolder = "Entities/Projectiles/";
inline std::string GetTemplatePath(std::string_view filename) {
    return std::string(TemplatesFolder).append(filename);
}
} // namespace Projectiles

namespace Units {
constexpr std::string_view UnitsEntitiesFolder = "Entities/Units/";
constexpr std::string_view ModelsFolder = "Models/Units/";
constexpr std::string_view AiFolder = "AI/UnitsAI/";
inline std::string GetBaseTemplatePath(std::string_view filename) {
    return std::string(UnitsEntitiesFolder).append(filename);
}
inline std::string GetModelPath(std::string_view filename) {
    return std::string(ModelsFolder).append(filename);
}
} // namespace Units

namespace VFX {
constexpr std::string_view TemplatesFolder = "Entities/SpecialEffects/";
inline std::string GetTemplatePath(std::string_view filename) {
    return std::string(TemplatesFolder).append(filename);
}
} // namespace VFX

namespace Weapons {
// Weapon templates lie under "Models/", unlike those of projectiles and effects, which lie under
// "Entities/".
constexpr std::string_view TemplatesFolder = "Models/Weapons/";
inline std::string GetTemplatePath(std::string_view filename) {
    return std::string(TemplatesFolder).append(filename);
}
} // namespace Weapons

namespace Main {
// These are path strings, although they bear the names of the container types. Inside this
// namespace they hide those types.
constexpr std::string_view DefinitionsContainer = "Singleton/DefinitionsContainer";
constexpr std::string_view DesignContainer = "Singleton/DesignContainer";
constexpr std::string_view AssetsContainer = "Singleton/AssetsContainer";
} // namespace Main

namespace Environment {
constexpr std::string_view LocationEntitiesPath = "Entities/Location/";
inline std::string GetLocationEntityPath(std::string_view entityId) {
    return std::string(LocationEntitiesPath).append(entityId);
}
} // namespace Environment

namespace Debug {
constexpr std::string_view LogConsolePath = "Prefabs/Debug/LogConsole";
constexpr std::string_view FPSCounterPath = "Prefabs/Debug/FPSCounter";
} // namespace Debug

namespace AI {
// Lies directly in "AI/", outside the folder that GetAITemplatePath uses, so that function cannot
// build it.
constexpr std::string_view AIWorkZoneTemplatePath = "AI/AIWorkZone";
inline std::string GetAITemplatePath(std::string_view filename) {
    return std::string(Units::AiFolder).append(filename);
}
} // namespace AI

namespace TowerDefense {
constexpr std::string_view TDWatches = "Prefabs/UI/TowerDefense/TDWatches";
constexpr std::string_view WaveMarker = "Prefabs/UI/TowerDefense/UnitsGroupMarkerProvider";
} // namespace TowerDefense

namespace TimesOfDay {
// The level's name completes a file name here, not a folder: "Forest" gives
// "Configs/TimesOfDayConfig_Forest".
inline std::string GetTimeOfDayConfigPath(std::string_view lvlName) {
    return std::string("Configs/TimesOfDayConfig_").append(lvlName);
}
} // namespace TimesOfDay

namespace Audio {
constexpr std::string_view AudioTemplatePath = "Audio/Audio";
} // namespace Audio

} // namespace ResourcePath
