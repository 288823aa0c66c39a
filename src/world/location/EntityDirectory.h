#pragma once

#include "base/Log.h"
#include "engine/scene/Scene.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// The scene's entities of one kind, in scene order and by GUID.
template <typename Entity>
class EntityDirectory {
public:
    // Of two entities with one GUID the first counts; the other is reported and left out.
    void Collect() {
        for (Entity* entity : Scene::FindAll<Entity>()) {
            if (_byGuid.emplace(entity->GuidId(), entity).second)
                _list.emplace_back(entity);
            else
                Log::Error("{} repeats the GUID {}", entity->Describe(), entity->GuidId());
        }
    }

    const std::vector<Ref<Entity>>& List() const { return _list; }

    // Null for an unknown GUID.
    Entity* Find(const std::string& guid) const {
        const auto found = _byGuid.find(guid);
        return found == _byGuid.end() ? nullptr : found->second.Get();
    }

    // Hands a record to the entity that it is about, if there is one.
    void Apply(const auto& state) const {
        if (Entity* entity = state.GuidId ? Find(*state.GuidId) : nullptr)
            entity->SetupUsingState(state);
    }

private:
    std::vector<Ref<Entity>> _list;
    std::unordered_map<std::string, Ref<Entity>> _byGuid;
};
