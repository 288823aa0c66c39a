#pragma once

#include "base/JsonFields.h"
#include "engine/scene/SceneObject.h"

#include <filesystem>
#include <typeindex>

// Everything in the content folder, by path without extension: "Screens/Inventory" is the file
// Screens/Inventory.json. A missing resource gives null, and so does a path that would leave the
// folder. A malformed one throws JsonError. What has been loaded is kept until the engine stops.
namespace Resources {

// Where resources are looked for; the first folder that has the file counts.
void SetFolders(std::vector<std::filesystem::path> folders);
const std::vector<std::filesystem::path>& Folders();
// The folder "content" beside the running program.
std::filesystem::path DefaultFolder();

bool Exists(std::string_view path);
// The paths of all resources in a folder and below it, sorted.
std::vector<std::string> List(std::string_view folder);

// The file as it stands, be it ".txt" or ".json".
std::optional<std::string> LoadText(std::string_view path);
const JsonDocument* LoadJson(std::string_view path);
// A file of any other kind, by its path with the extension.
std::optional<Bytes> LoadFile(std::string_view path);

// A tree of objects with all its fields set, outside the scene: it gets no callbacks, and is there
// to be read and handed to Instantiate. See TemplateLoader.h for the format.
SceneObject* LoadTemplate(std::string_view path);

// A component of a template's root.
template <typename T>
T* Load(std::string_view path) {
    const SceneObject* root = LoadTemplate(path);
    return root ? root->GetComponent<T>() : nullptr;
}

using AssetReader = std::shared_ptr<void> (*)(JsonView json);
std::shared_ptr<void> LoadAsset(std::string_view path, std::type_index type, AssetReader read);

// A file that holds one value of any type with a JSON form, such as a record of settings. Its
// references name templates. Everyone who loads it shares the one value.
template <typename T>
std::shared_ptr<T> LoadAsset(std::string_view path) {
    const AssetReader read = [](JsonView json) -> std::shared_ptr<void> {
        auto asset = std::make_shared<T>();
        ReadJson(json, *asset);
        return asset;
    };
    return std::static_pointer_cast<T>(LoadAsset(path, typeid(T), read));
}

} // namespace Resources
