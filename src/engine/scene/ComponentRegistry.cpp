/*
 * Keeps the tables behind component and expander lookups. Add files each class under its name and
 * its type id, and the Find functions return null for what was never added, while ComponentName
 * throws.
 */
#include "engine/scene/ComponentRegistry.h"

#include "base/Global.h"

#include <map>

namespace {

struct Tables {
    // A map never moves its entries, so the pointers in ById stay valid as more classes are added.
    std::map<std::string, ComponentType, std::less<>> ByName;
    std::unordered_map<std::type_index, const ComponentType*> ById;
    std::map<std::string, NodeExpander, std::less<>> Expanders;
};

Global<Tables> tables;

} // namespace

void ComponentRegistry::Add(std::type_index id, ComponentType type) {
    // Adding the same class under the same name again does nothing. Another class with a name
    // already taken throws below.
    if (const ComponentType* known = FindComponentType(id); known && known->Name == type.Name)
        return;
    const auto [entry, isNew] = tables->ByName.try_emplace(type.Name, type);
    if (!isNew)
        throw std::logic_error("Two component classes are named " + type.Name);
    tables->ById[id] = &entry->second;
}

void ComponentRegistry::AddNodeExpander(std::string key, NodeExpander expander) {
    // A second expander for the same key replaces the first.
    tables->Expanders[std::move(key)] = expander;
}

const ComponentType* FindComponentType(std::type_index type) {
    const auto found = tables->ById.find(type);
    return found == tables->ById.end() ? nullptr : found->second;
}

const ComponentType* FindComponentType(std::string_view name) {
    const auto found = tables->ByName.find(name);
    return found == tables->ByName.end() ? nullptr : &found->second;
}

const std::string& ComponentName(std::type_index type) {
    const ComponentType* found = FindComponentType(type);
    if (!found)
        throw std::logic_error(std::string("Unregistered component class ") + type.name());
    return found->Name;
}

NodeExpander FindNodeExpander(std::string_view key) {
    const auto found = tables->Expanders.find(key);
    return found == tables->Expanders.end() ? nullptr : found->second;
}
