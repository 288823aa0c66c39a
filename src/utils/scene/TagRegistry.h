#pragma once

#include "engine/scene/SceneObject.h"

// Free-form names under which TagRegistry finds this component's object. They are registered when
// it is created; later changes are not.
class Tag : public Component {
public:
    std::vector<std::string> Tags;

    static constexpr auto Fields(auto field) { return std::tuple{field("Tags", &Tag::Tags)}; }

private:
    void OnCreate() override;
    void OnDestroy() override;
};

// Finds objects that no reference leads to. When several share a tag, the first to register counts.
// A search that finds nothing warns and gives null.
namespace TagRegistry {

void AddObject(Tag& tagged);
void RemoveObject(const Tag& tagged);

SceneObject* GetObjectByTag(const std::string& tag);
// The live list, which stays, empty, after its last member has gone.
const std::vector<Ref<Tag>>* GetObjectsByTag(const std::string& tag);

// The search behind GetObjectByTag<T>, which has a warning of its own for a tag that was never used.
SceneObject* GetComponentHolder(const std::string& tag);

template <typename T>
T* GetObjectByTag(const std::string& tag) {
    const SceneObject* object = GetComponentHolder(tag);
    return object ? object->GetComponent<T>() : nullptr;
}

} // namespace TagRegistry
