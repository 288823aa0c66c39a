/*
 * Looks up the signing key in the environment and then in a file, and can create the file from 16
 * random bytes written as hexadecimal.
 */
#include "core/sharedlogic/codecs/AuthKey.h"

#include "base/Files.h"
#include "base/Parse.h"

#include <openssl/rand.h>

#include <array>
#include <cstdlib>

std::optional<std::string> AuthKey::Find(const std::filesystem::path& file) {
    // An empty variable counts as unset.
    if (const char* key = std::getenv(Variable); key && *key)
        return key;
    if (const std::optional<std::string> text = ReadTextFile(file))
        return std::string(Trim(*text));
    return std::nullopt;
}

std::string AuthKey::FindOrCreate(const std::filesystem::path& file) {
    if (const std::optional<std::string> key = Find(file))
        return *key;
    std::array<uint8_t, 16> bytes;
    if (RAND_bytes(bytes.data(), bytes.size()) != 1)
        throw std::runtime_error("The system has no randomness to make a signing key from");
    std::string key = ToHex(bytes);
    // Find trims the newline, so later calls read back the same key.
    ReplaceFile(file, key + '\n', FileAccess::OwnerOnly);
    return key;
}
