#pragma once

#include <filesystem>
#include <optional>
#include <string>

// Where the key for MessageCoder::SetAuthKey comes from. It is a secret: never log it.
namespace AuthKey {

constexpr const char* Variable = "BOUGHKEEP_AUTH_KEY";
constexpr const char* FileName = "auth.key";

// The environment variable if it is set, else the contents of the file if there is one.
std::optional<std::string> Find(const std::filesystem::path& file);

// When there is neither, makes up a key and keeps it in the file, which only its owner can read.
std::string FindOrCreate(const std::filesystem::path& file);

} // namespace AuthKey
