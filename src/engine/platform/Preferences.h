#pragma once

#include <string>
#include <string_view>

// Small values kept on this device, apart from the saved game. A key that is missing, or holds
// another type, reads as the fallback. Changes reach the disk at the end of the frame.
namespace Preferences {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);

// Writes the changes at once. A failure is logged, and they are written with the next change.
void Save();

} // namespace Preferences
