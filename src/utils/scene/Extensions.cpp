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
    if (!immediate) {
        for (SceneObject* child : std::vector(parent.Children()))
            Destroy(*child);
        return;
    }
    // Always the first child, read anew, so that one made while another is destroyed goes too. A child
    // that stays where it was is already on its way out, and is stepped over.
    size_t kept = 0;
    while (kept < parent.Children().size()) {
        SceneObject* child = parent.Children()[kept];
        DestroyImmediately(*child);
        if (kept < parent.Children().size() && parent.Children()[kept] == child)
            ++kept;
    }
}
