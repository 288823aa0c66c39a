/*
 * Keeps a reader for each behaviour name, from which Read gets a factory for that behaviour with
 * its fields set. Registering a name again replaces its reader.
 */
#include "engine/animation/StateBehaviours.h"

#include "base/Global.h"

#include <map>

namespace {

Global<std::map<std::string, StateBehaviours::Reader, std::less<>>> readers;

} // namespace

void StateBehaviours::Register(std::string name, Reader reader) {
    readers->insert_or_assign(std::move(name), reader);
}

StateBehaviourFactory StateBehaviours::Read(std::string_view name, JsonView fields) {
    const auto found = readers->find(name);
    if (found == readers->end())
        fields.Fail("unknown state behaviour");
    return found->second(fields);
}
