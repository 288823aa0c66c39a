#pragma once

#include "base/Bytes.h"
#include "utils/IDisposable.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace SaveSystem {

// An executed command as it waits in the log for its upload.
struct Command {
    int32_t SerialNumber = 0;
    Bytes SerializedCommandData;
    uint32_t SharedLogicCrc = 0;
    uint32_t DefinitionsVersion = 0;
    // The control hash after this command. Only the last of the commands written together has one.
    std::optional<int32_t> Hash;
    int64_t Timestamp = 0;

    bool operator==(const Command&) const = default;
};

} // namespace SaveSystem

// The store could not be read or written. It has logged the reason already.
class StorageException : public std::runtime_error {
public:
    explicit StorageException(const std::string& message, bool isDiskFull = false)
        : std::runtime_error(message), _isDiskFull(isDiskFull) {}

    // The disk, or the player's share of it, had no room for the write: it goes through once there is some.
    bool IsDiskFull() const { return _isDiskFull; }

private:
    bool _isDiskFull;
};

enum class ProfileStatus { Absent, Valid, WrongSignature };

// All that the game keeps on the device: the signed profile, the log of commands not yet uploaded and a few
// signed strings. Whatever fails its signature reads as absent. An operation that fails throws a
// StorageException unless it says otherwise: a broken store never passes for an empty one, nor a lost write
// for a save.
class IStorage : public IDisposable {
public:
    virtual ~IStorage() = default;

    virtual void BeginTransaction() = 0;
    virtual void Commit() = 0;
    // Undoes the open transaction, if there is one. Never throws.
    virtual void Rollback() = 0;

    virtual void AddCommand(const SaveSystem::Command& command) = 0;
    // Both bounds are included; the commands come in ascending order.
    virtual std::vector<SaveSystem::Command> GetCommands(int32_t serialFrom, int32_t serialTo) = 0;
    virtual bool IsHaveAnyCommands() = 0;
    // Both are 0 when the log is empty.
    virtual int32_t FirstCommandSerial() = 0;
    virtual int32_t LastCommandSerial() = 0;
    // Returns how many were removed.
    virtual int RemoveCommandsRange(int32_t serialFrom, int32_t serialTo) = 0;

    virtual std::optional<Bytes> UserProfile() = 0;
    // An absent profile leaves the stored one as it is.
    virtual void SetUserProfile(const std::optional<Bytes>& profile) = 0;
    virtual ProfileStatus UserProfileStatus() = 0;
    bool IsStorageEmpty() { return UserProfileStatus() != ProfileStatus::Valid; }

    // These four only log a failure. "Corrupted" covers what is missing or cannot be read, too.
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) = 0;
    virtual bool IsUserProfileCorrupted() = 0;
    virtual bool IsStringCorrupted(const std::string& key) = 0;

    // Moves all that is stored to a file of its own, whose path it returns, and goes on empty.
    virtual std::filesystem::path SetAside() = 0;
};
