/*
 * Instantiates scene objects from templates and derives singleton resource paths.
 */
#include "core/di/scene/SingletonProviders.h"

SceneObject* InstantiateResource(std::string_view path, std::string_view name) {
    const SceneObject* original = Resources::LoadTemplate(path);
    if (!original)
        return nullptr;
    SceneObject& copy = Instantiate(*original);
    if (!name.empty())
        copy.SetName(std::string(name));
    return &copy;
}

std::string SingletonPath(std::string_view typeName) {
    // Without a separator, npos + 1 wraps to 0 and keeps the whole name; "A::B" gives
    // "Singleton/B".
    return fmt::format("Singleton/{}", typeName.substr(typeName.find_last_of(".:") + 1));
}
