#pragma once

#include <string_view>

// Assertions for code that the game shares with the backend. In the game they check nothing.
namespace UniversalAssert {

inline void IsTrue(bool /*condition*/, std::string_view /*message*/ = {}) {}
inline void IsNotNull(const auto& /*value*/, std::string_view /*message*/ = {}) {}

} // namespace UniversalAssert
