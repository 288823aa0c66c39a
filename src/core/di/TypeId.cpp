#include "core/di/TypeId.h"

std::string_view TypeId::FullName() const {
    // The signature ends in "[with T = Game::Unit]".
    constexpr std::string_view Marker = "T = ";
    std::string_view name = (*_describer)();
    name.remove_prefix(name.find(Marker) + Marker.size());
    name.remove_suffix(1);
    return name;
}

std::string_view TypeId::SimpleName() const {
    const std::string_view name = FullName();
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string_view::npos ? name : name.substr(scope + 2);
}
