#pragma once

#include "base/Bytes.h"

#include <filesystem>

// The whole file, or nothing when there is no such file. Any other failure throws
// std::system_error, so that an unreadable file is never mistaken for a missing one.
std::optional<Bytes> ReadFile(const std::filesystem::path& path);
std::optional<std::string> ReadTextFile(const std::filesystem::path& path);

enum class FileAccess { Everyone, OwnerOnly };

// Creates or replaces a file, and its folder if need be. Even after a power cut the file has
// either all its old contents or all the new. Throws std::system_error.
void ReplaceFile(const std::filesystem::path& path, ByteView contents,
                 FileAccess access = FileAccess::Everyone);
void ReplaceFile(const std::filesystem::path& path, std::string_view text,
                 FileAccess access = FileAccess::Everyone);

// Adds to the end of a file, creating it if need be. A failure leaves none of the addition behind, and
// throws std::system_error.
void AppendToFile(const std::filesystem::path& path, ByteView addition);
