#pragma once

#include "core/sharedlogic/runtime/CommandType.h"
#include "core/sharedlogic/runtime/ModuleType.h"

#include <map>
#include <vector>

// The modules and commands that make up one kind of shared logic. It must outlive every logic built from it.
class SharedLogicUtils {
public:
    // Throws when two modules share a name.
    SharedLogicUtils(const std::vector<ModuleType>& modules, const std::vector<CommandType>& commands);

    const std::map<std::string_view, ModuleType>& AllModules() const { return _allModules; }
    const std::map<int32_t, CommandType>& CommandCodeToType() const { return _commandCodeToType; }
    // By name, and without those that another module extends.
    std::span<const ModuleType> SerializableModules() const { return _serializableModules; }

private:
    std::map<std::string_view, ModuleType> _allModules;
    std::map<int32_t, CommandType> _commandCodeToType;
    std::vector<ModuleType> _serializableModules;
};
