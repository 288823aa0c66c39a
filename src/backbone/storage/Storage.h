#pragma once

#include "backbone/storage/IStorage.h"

#include <memory>
#include <set>
#include <string_view>

namespace SQLite {
class Database;
}

// The save store: one SQLite file, every commit of which is on the disk before it returns.
class Storage final : public IStorage {
public:
    // Opens the database, making the file and its tables where they are missing.
    explicit Storage(std::filesystem::path path);
    ~Storage() override;

    // "database.sqlite" in the data folder, with the suffix before the dot.
    static std::filesystem::path DefaultPath(std::string_view pathSuffix = "");
    static std::shared_ptr<Storage> MakeDefaultStorage(std::string_view pathSuffix = "");
    // Makes the default store the process's IStorage unless there is one. It is opened at the first request,
    // which comes back empty when that fails.
    static void TryRegisterDefaultSqLiteStorage();

    void BeginTransaction() override;
    void Commit() override;
    void Rollback() override;

    void AddCommand(const SaveSystem::Command& command) override;
    std::vector<SaveSystem::Command> GetCommands(int32_t serialFrom, int32_t serialTo) override;
    bool IsHaveAnyCommands() override;
    int32_t FirstCommandSerial() override;
    int32_t LastCommandSerial() override;
    int RemoveCommandsRange(int32_t serialFrom, int32_t serialTo) override;

    std::optional<Bytes> UserProfile() override;
    void SetUserProfile(const std::optional<Bytes>& profile) override;
    ProfileStatus UserProfileStatus() override;

    void SetString(const std::string& key, const std::string& value) override;
    std::string GetString(const std::string& key, const std::string& defaultValue) override;
    bool IsUserProfileCorrupted() override;
    bool IsStringCorrupted(const std::string& key) override;

    std::filesystem::path SetAside() override;
    void Dispose() override;

private:
    // How the failure of an operation is worded in the logs.
    struct Wording {
        const char* Prefix = "";
        const char* Tag = "Storage";
    };

    void Open();
    // Runs an operation on the connection, turning a database error into a reported StorageException.
    auto Guarded(Wording wording, auto operation);
    void Report(const char* tag, const std::string& message);
    void NoteWrite();
    bool InTransaction() const;

    int32_t QueryNumber(const char* query);
    std::optional<Bytes> ReadSignedProfile();
    std::optional<std::string> ReadString(const std::string& key, Wording wording);

    std::filesystem::path _path;
    std::unique_ptr<SQLite::Database> _connection;
    // The errors since the last write that reached the disk. A save is retried every frame, and said once.
    std::set<std::string> _reported;
};

namespace StorageInitializer {

inline void TryInitStorage() {
    Storage::TryRegisterDefaultSqLiteStorage();
}

} // namespace StorageInitializer
