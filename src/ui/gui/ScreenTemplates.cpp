/*
 * Loads a screen's template and copies it under a parent; the copy is renamed to the plain name,
 * without the "Screens/" prefix.
 */
#include "ui/gui/ScreenTemplates.h"

#include "base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"

SceneObject* InstantiateScreen(const std::string& name, SceneObject& parent) {
    const SceneObject* original = Resources::LoadTemplate("Screens/" + name);
    if (!original) {
        Log::Error("Cannot find screen {}", name);
        return nullptr;
    }
    SceneObject& screen = Instantiate(*original, &parent);
    screen.SetName(name);
    return &screen;
}
