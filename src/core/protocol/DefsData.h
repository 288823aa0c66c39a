#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

// Newer definitions from the backend.
struct DefsData {
    std::optional<std::vector<std::string>> PageName{std::in_place};
    std::optional<std::vector<std::string>> Json{std::in_place}; // the text of the page at the same index
    int32_t Version = 0;

    static constexpr auto Fields(auto field) {
        using R = DefsData;
        return std::tuple{field(1, "PageName", &R::PageName), field(2, "Json", &R::Json),
                          field(3, "Version", &R::Version)};
    }
};
