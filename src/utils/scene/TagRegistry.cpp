/*
 * Maps each tag to the components that carry it, in order of registration. Tag enters and leaves
 * the shared registry through its create and destroy hooks, and the searches read the same lists.
 */
#include "utils/scene/TagRegistry.h"

#include "base/Log.h"

#include <algorithm>
#include <unordered_map>

namespace {

Global<std::unordered_map<std::string, std::vector<Ref<Tag>>>> registry;

// Looks up without operator[], so that a search adds no entry. Null means that the tag was never
// registered; a list may also be empty.
std::vector<Ref<Tag>>* Find(const std::string& tag) {
    const auto found = registry->find(tag);
    return found == registry->end() ? nullptr : &found->second;
}

} // namespace

void Tag::OnCreate() {
    TagRegistry::AddObject(*this);
}

void Tag::OnDestroy() {
    TagRegistry::RemoveObject(*this);
}

void TagRegistry::AddObject(Tag& tagged) {
    for (const std::string& tag : tagged.Tags) {
        std::vector<Ref<Tag>>& members = (*registry)[tag];
        // Compares addresses, so a component that names a tag twice is listed once.
        if (std::ranges::count(members, &tagged, &Ref<Tag>::Get) == 0)
            members.emplace_back(&tagged);
    }
}

void TagRegistry::RemoveObject(const Tag& tagged) {
    for (const std::string& tag : tagged.Tags) {
        if (std::vector<Ref<Tag>>* members = Find(tag))
            std::erase_if(*members, [&](const Ref<Tag>& member) { return member.Get() == &tagged; });
    }
}

SceneObject* TagRegistry::GetObjectByTag(const std::string& tag) {
    const std::vector<Ref<Tag>>* members = Find(tag);
    if (members && !members->empty() && members->front())
        return &members->front()->Object();
    Log::Warning("Object with custom tag: {} not found", tag);
    return nullptr;
}

const std::vector<Ref<Tag>>* TagRegistry::GetObjectsByTag(const std::string& tag) {
    const std::vector<Ref<Tag>>* members = Find(tag);
    if (!members)
        Log::Warning("Objects with custom tag: {} not found", tag);
    return members;
}

SceneObject* TagRegistry::GetComponentHolder(const std::string& tag) {
    // A tag never registered warns below; one whose list is empty warns in GetObjectByTag, so each
    // failed search warns once.
    if (Find(tag))
        return GetObjectByTag(tag);
    Log::Warning("Can't find object with custom tag = {}", tag);
    return nullptr;
}
