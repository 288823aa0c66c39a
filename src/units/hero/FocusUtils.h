#pragma once

#include "engine/scene/SceneObject.h"

namespace FocusUtils {

// The centre of the focus ring for an object that names none: a new child at its origin.
inline SceneObject& CreateFocusPoint(SceneObject& parent) {
    return parent.AddChild("FocusPoint");
}

} // namespace FocusUtils
