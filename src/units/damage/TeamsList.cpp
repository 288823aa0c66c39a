/*
 * Collects the teams among an object's children once, at creation, and then finds them by name.
 */
#include "units/damage/TeamsList.h"

#include "base/Log.h"
#include "engine/scene/SceneObject.h"
#include "units/damage/Team.h"

Team* TeamsList::Find(std::string_view name) const {
    const auto found = teams.find(name);
    return found == teams.end() ? nullptr : found->second.Get();
}

void TeamsList::OnCreate() {
    for (const SceneObject* child : Object().Children()) {
        Team* team = child->GetComponent<Team>();
        // Children without a team are skipped, and emplace leaves an existing entry untouched.
        if (team && !teams.emplace(child->Name(), team).second)
            Log::Warning("Two teams are named '{}'; the first counts", child->Name());
    }
}
