#pragma once

#include "startup/SceneType.h"

#include <filesystem>

class ComponentRegistry;
class Config;

// What every program that runs the game does around its engine:
//
//     const DataFolderLock lock(folder);
//     Engine engine({.DataFolder = folder, .RegisterComponents = Launch::RegisterComponents});
//     Launch::Begin();
//     return engine.Run();
namespace Launch {

// Every component class of the game.
void RegisterComponents(ComponentRegistry& registry);

// Takes up the signing key, and asks for the first scene, whose initializer does the rest.
// `configFile` is JSON to merge into Config. Throws, with one line fit for the player, when the key
// or that file is bad.
void Begin(const std::filesystem::path& configFile = {}, SceneType firstScene = SceneType::Initialization);

// For the task that registers Config.
void ApplyConfigFile(Config& config);

} // namespace Launch
