#pragma once

#include "core/protocol/conflict/GlobalConflictState.h"

#include <stdexcept>

namespace GlobalConflict {

// A part of a conflict that the caller cannot do without.
template <class T>
const T& Required(const std::optional<T>& part, const char* name) {
    if (!part)
        throw std::invalid_argument(std::string(name) + " is missing");
    return *part;
}

inline const std::vector<NodeState>& NodesOf(const GlobalConflictState& conflict) {
    return Required(Required(conflict.Map, "Map").Nodes, "Map.Nodes");
}

inline bool IsBlank(const std::optional<std::string>& text) {
    return !text || text->empty();
}

} // namespace GlobalConflict
