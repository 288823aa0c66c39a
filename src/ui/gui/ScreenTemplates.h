#pragma once

#include <string>

class SceneObject;

// Copies the template "Screens/<name>" under the parent, with that name. Logs an error and returns null
// if there is none.
SceneObject* InstantiateScreen(const std::string& name, SceneObject& parent);
