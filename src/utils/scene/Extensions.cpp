#include "utils/scene/Extensions.h"

#include "base/Parse.h"
#include "engine/scene/Scene.h"

std::string Extensions::RemoveClonePostfix(std::string_view name) {
    return ReplaceAll(name, "(Clone)", "");
}

void Extensions::ClearChildren(SceneObject& parent, const std::function<void(SceneObject&)>& deactivator) {
    for (size_t index = 0; index < parent.Children().size(); ++index)
        deactivator(*parent.Children()[index]);
}

void Extensions::ClearChildren(SceneObject& parent, bool immediate) {
    // A copy, since children that are destroyed at once leave the list.
    for (SceneObject* child : std::vector(parent.Children())) {
        if (immediate)
            DestroyImmediately(*child);
        else
            Destroy(*child);
    }
}
