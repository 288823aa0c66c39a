/*
 * Sorts out, once at construction, which modules and commands a logic has and which modules no
 * other extends.
 */
#include "core/sharedlogic/runtime/SharedLogicUtils.h"

#include <fmt/core.h>

#include <algorithm>

SharedLogicUtils::SharedLogicUtils(const std::vector<ModuleType>& modules,
                                   const std::vector<CommandType>& commands) {
    for (const ModuleType& module : modules) {
        if (!_allModules.emplace(module.Name, module).second)
            throw std::invalid_argument(fmt::format("Two modules are named {}", module.Name));
    }
    for (const auto& entry : _allModules) {
        // Every module is asked, the entry itself included, so one whose Extends held for itself
        // would be left out.
        if (std::ranges::none_of(modules,
                                 [&](const ModuleType& other) { return other.Extends(entry.second); }))
            _serializableModules.push_back(entry.second);
    }
    // A repeated Id replaces the earlier command, where a repeated module name throws.
    for (const CommandType& command : commands)
        _commandCodeToType.insert_or_assign(command.Id, command);
}
