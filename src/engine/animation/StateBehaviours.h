#pragma once

#include "base/JsonFields.h"
#include "engine/animation/StateBehaviour.h"

#include <string>

// The behaviours that graphs may name. Register them along with the components of their folder.
namespace StateBehaviours {

using Reader = StateBehaviourFactory (*)(JsonView fields);

void Register(std::string name, Reader reader);

// T is copyable; if it has a field table, graphs can set those fields.
template <std::derived_from<StateBehaviour> T>
void Register(std::string name) {
    Register(std::move(name), [](JsonView fields) -> StateBehaviourFactory {
        T prototype;
        if constexpr (HasFields<T>)
            ReadJsonFields(fields, prototype);
        else if (!fields.Members().empty())
            fields.Fail("this behaviour has no fields");
        return [prototype] { return std::make_unique<T>(prototype); };
    });
}

// Throws JsonError for an unknown name or field.
StateBehaviourFactory Read(std::string_view name, JsonView fields);

} // namespace StateBehaviours
