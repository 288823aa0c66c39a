#pragma once

#include <string>

// Integer preferences that are read from the store only once. The first read also fixes the
// default of a missing key.
namespace CachedPreferences {

int GetInt(const std::string& key, int defaultValue = 0);
void SetInt(const std::string& key, int value);

} // namespace CachedPreferences
