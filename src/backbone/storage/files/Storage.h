#pragma once

#include "backbone/storage/IStorage.h"
#include "backbone/storage/files/Adapters.h"

#include <functional>
#include <memory>
#include <tuple>

namespace SaveSystem::FileSystemStorage {

struct LogRecord;

// A save store in plain files, with its strings in the preferences. It has neither transactions nor
// signatures, and it reports a failure to its log in place of throwing. A file that fails its CRC-32 costs
// all the files; one that merely cannot be read or written costs none. The game itself saves in SQLite.
class Storage final : public IStorage {
public:
    // Only the records that begin within so many bytes of the head of the log are seen.
    static constexpr size_t MaxBytesPerRequest = 10240;
    // The preference that holds the checksum of the profile's file, or 0 for none.
    static constexpr const char* SaveCrcKey = "SaveCRC";

    // Takes its ILog and IPreferencesStore from the process's container.
    explicit Storage(std::filesystem::path savePath);
    // A store in the data folder, on the engine's log and preferences.
    static std::shared_ptr<Storage> MakeDefaultStorage();

    std::filesystem::path DiskLogPath() const { return _savePath / "commands.bin"; }
    std::filesystem::path SavePath() const { return _savePath / "saveRealtime.bin"; }
    std::filesystem::path SavePathBak() const { return SavePath() += ".bak"; }
    // Never written, but deleted with the others.
    std::filesystem::path JsonSavePath() const { return _savePath / "saveRealtime.json"; }

    void BeginTransaction() override;
    void Commit() override;
    void Rollback() override {}

    // A command without a hash comes back with the hash 0.
    void AddCommand(const Command& command) override;
    std::vector<Command> GetCommands(int32_t serialFrom, int32_t serialTo) override;
    bool IsHaveAnyCommands() override;
    int32_t FirstCommandSerial() override;
    int32_t LastCommandSerial() override;
    // Always from the head of the log, and only if it sees `serialTo`.
    int RemoveCommandsRange(int32_t serialFrom, int32_t serialTo) override;

    // A profile that cannot be read is absent here, but the store does not count as empty.
    std::optional<Bytes> UserProfile() override;
    void SetUserProfile(const std::optional<Bytes>& profile) override;
    ProfileStatus UserProfileStatus() override;

    void SetString(const std::string& key, const std::string& value) override;
    std::string GetString(const std::string& key, const std::string& defaultValue) override;
    bool IsUserProfileCorrupted() override { return false; }
    bool IsStringCorrupted(const std::string&) override { return false; }

    // Moves the files to a new sub-folder. Alone of all operations, it throws when it fails.
    std::filesystem::path SetAside() override;
    void Dispose() override {}

    static constexpr auto Dependencies(auto field) {
        return std::tuple{field("_log", &Storage::_log), field("_playerPrefs", &Storage::_playerPrefs)};
    }

private:
    std::vector<std::filesystem::path> Files() const;

    // Shows `visit` each record in turn until it answers false. False if the log turned out to be broken.
    bool WalkLog(const std::function<bool(const LogRecord&)>& visit);
    std::vector<Command> ReadAllCommandsFromDisk();
    void SaveSerializedStateOnDisk(const Bytes& bytes);
    void RemoveCachedFiles();
    uintmax_t FileSize(const std::filesystem::path& path);
    void Report(const std::string& message);

    std::shared_ptr<ILog> _log;
    std::shared_ptr<IPreferencesStore> _playerPrefs;
    std::filesystem::path _savePath;
};

} // namespace SaveSystem::FileSystemStorage
