/*
 * Keeps a save as an append-only command log and a profile file, with the profile's checksum in
 * the preferences. No part of the log is held in memory: queries by serial number and removals
 * read the file again through WalkLog, which decodes it record by record and turns failures into
 * reports. A wrong checksum, in a log record or in the profile, ends in RemoveCachedFiles, so even
 * a plain query can delete the save. Profile writes go through SaveSerializedStateOnDisk, which
 * keeps file and checksum in step.
 */
#include "backbone/storage/files/Storage.h"

#include "backbone/storage/files/LogRecord.h"
#include "base/Files.h"
#include "core/di/ContainerHolder.h"
#include "core/sharedlogic/codecs/Crc32.h"
#include "engine/platform/Device.h"

#include <fmt/core.h>

namespace SaveSystem::FileSystemStorage {

namespace {

constexpr const char* LogTag = "SaveSystem";
constexpr const char* NoTransactions = "FileSystemStorage.Storage doesn't support transactions";
constexpr int NoChecksum = 0;

// The preferences hold an int, so a CRC above INT_MAX is stored as a negative number: 0x80000000
// becomes -2147483648. Both sides of the comparison go through this cast and still match.
int ChecksumOf(ByteView profile) {
    return static_cast<int>(Crc32::Compute(profile));
}

void TryDeleteFile(const std::filesystem::path& path) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

void RemoveFirstNBytesFromFile(const std::filesystem::path& path, size_t count) {
    // A missing file counts as empty. The count is clamped because a subspan that starts past the
    // end is undefined behaviour.
    const Bytes contents = ReadFile(path).value_or(Bytes());
    ReplaceFile(path, ByteView(contents).subspan(std::min(count, contents.size())));
}

} // namespace

Storage::Storage(std::filesystem::path savePath) : _savePath(std::move(savePath)) {
    BuildUp(this);
    if (!_log || !_playerPrefs)
        throw std::logic_error("The file store needs an ILog and an IPreferencesStore");
}

std::shared_ptr<Storage> Storage::MakeDefaultStorage() {
    ContainerHolder::Container()
        .RegisterInstance<ILog>(std::make_shared<EngineLog>())
        .RegisterInstance<IPreferencesStore>(std::make_shared<PreferencesStore>());
    return std::make_shared<Storage>(Device::DataFolder());
}

void Storage::BeginTransaction() {
    _log->Log(NoTransactions);
}

void Storage::Commit() {
    _log->Log(NoTransactions);
}

void Storage::AddCommand(const Command& command) {
    try {
        const Bytes record = LogRecord::Encode(command);
        AppendToFile(DiskLogPath(), record);
        _log->ServerLogInfo(LogTag, fmt::format("CommandProcessor: Added {} bytes to log", record.size()));
    } catch (const std::runtime_error& error) {
        Report(fmt::format("CommandProcessor: Can't append commands to binary log {} exception: {}",
                           DiskLogPath().string(), error.what()));
    }
}

std::vector<Command> Storage::GetCommands(int32_t serialFrom, int32_t serialTo) {
    std::vector<Command> commands = ReadAllCommandsFromDisk();
    std::erase_if(commands, [&](const Command& command) {
        return command.SerialNumber < serialFrom || command.SerialNumber > serialTo;
    });
    return commands;
}

// Looks at the size alone, without decoding, so a log whose records cannot be read still counts as
// having commands.
bool Storage::IsHaveAnyCommands() {
    return FileSize(DiskLogPath()) > 0;
}

int32_t Storage::FirstCommandSerial() {
    const std::vector<Command> commands = ReadAllCommandsFromDisk();
    return commands.empty() ? 0 : commands.front().SerialNumber;
}

// The last serial within reach of WalkLog, which need not be the last in the file: with records of
// 100 bytes, those at 0 to 10200 are seen, 103 in all, and later ones stay hidden until the head
// is removed.
int32_t Storage::LastCommandSerial() {
    const std::vector<Command> commands = ReadAllCommandsFromDisk();
    return commands.empty() ? 0 : commands.back().SerialNumber;
}

int Storage::RemoveCommandsRange(int32_t serialFrom, int32_t serialTo) {
    if (serialFrom != FirstCommandSerial())
        _log->LogError("FileSystemStorage.Storage doesn't support removing not from the first command");

    size_t headSize = 0;
    size_t headCommands = 0;
    bool isFound = false;
    // With records of 40, 50 and 60 bytes holding serials 5, 6 and 7, a serialTo of 6 stops at a
    // headSize of 90, leaves the last 60 bytes in the file and returns 2. The file may be replaced
    // in mid-walk because WalkLog decodes its own copy in memory.
    const bool isWhole = WalkLog([&](const LogRecord& record) {
        headSize += record.Size;
        headCommands += record.Commands.size();
        isFound = !record.Commands.empty() && record.Commands.front().SerialNumber == serialTo;
        // Done inside the visitor so that WalkLog catches a std::runtime_error from the rewrite;
        // isWhole is then false and the result 0, although isFound is true.
        if (isFound)
            RemoveFirstNBytesFromFile(DiskLogPath(), headSize);
        return !isFound;
    });
    if (isWhole && !isFound)
        _log->LogError(fmt::format("Can't find command with serialTo = {}", serialTo));
    return isWhole && isFound ? static_cast<int>(headCommands) : 0;
}

std::optional<Bytes> Storage::UserProfile() {
    std::optional<Bytes> profile;
    try {
        profile = ReadFile(SavePath());
    } catch (const std::system_error&) {
        Report("FileSystemStorage.Storage: can't read UserProfile bytes from file, returning null");
    }

    const int checksum = _playerPrefs->GetInt(SaveCrcKey, NoChecksum);
    // A file that is missing or unreadable leaves here without a comparison, so it never leads to
    // the deletion below.
    if (!profile || checksum == NoChecksum || checksum == ChecksumOf(*profile))
        return profile;
    Report("FileSystemStorage.Storage: file with UserProfile has wrong CRC, returning null!");
    RemoveCachedFiles();
    return std::nullopt;
}

void Storage::SetUserProfile(const std::optional<Bytes>& profile) {
    if (profile)
        SaveSerializedStateOnDisk(*profile);
}

ProfileStatus Storage::UserProfileStatus() {
    std::error_code ignored;
    // Only a path that does not exist yields not_found. Other failures give a different type and
    // count as Valid, so an inaccessible save is not taken for an absent one.
    const auto type = std::filesystem::status(SavePath(), ignored).type();
    return type == std::filesystem::file_type::not_found ? ProfileStatus::Absent : ProfileStatus::Valid;
}

void Storage::SetString(const std::string& key, const std::string& value) {
    _playerPrefs->SetString(key, value);
}

std::string Storage::GetString(const std::string& key, const std::string& defaultValue) {
    return _playerPrefs->GetString(key, defaultValue);
}

std::filesystem::path Storage::SetAside() {
    try {
        std::filesystem::path folder;
        int number = 0;
        // create_directories returns false for a folder that already exists, so the number rises
        // to the first free one: with unreadable-1 and unreadable-2 present, the files go to
        // unreadable-3.
        do
            folder = _savePath / fmt::format("unreadable-{}", ++number);
        while (!std::filesystem::create_directories(folder));

        for (const std::filesystem::path& file : Files()) {
            if (std::filesystem::exists(file))
                std::filesystem::rename(file, folder / file.filename());
        }
        return folder;
    } catch (const std::filesystem::filesystem_error& error) {
        _log->LogError(error.what());
        throw StorageException(error.what());
    }
}

std::vector<std::filesystem::path> Storage::Files() const {
    return {DiskLogPath(), SavePath(), SavePathBak(), JsonSavePath()};
}

bool Storage::WalkLog(const std::function<bool(const LogRecord&)>& visit) {
    try {
        const Bytes log = ReadFile(DiskLogPath()).value_or(Bytes());
        for (size_t position = 0; position < std::min(log.size(), MaxBytesPerRequest);) {
            const LogRecord record = LogRecord::Decode(ByteView(log).subspan(position));
            if (!visit(record))
                break;
            position += record.Size;
        }
        return true;
    } catch (const CommandLogException& error) {
        // This handler has to come before the one for its base class std::runtime_error, which
        // would otherwise take the wrong checksum too and delete nothing.
        Report(error.what());
        RemoveCachedFiles();
        Report("CommandProcessor: File commands.bin corrupted!Please restart the game.");
    } catch (const std::runtime_error& error) {
        Report(fmt::format("CommandProcessor: Can't restore serialized SL commands from disk. {}",
                           error.what()));
    }
    return false;
}

std::vector<Command> Storage::ReadAllCommandsFromDisk() {
    std::vector<Command> commands;
    // The result of the walk is ignored: if the third record is broken, the commands of the first
    // two are still returned.
    WalkLog([&](const LogRecord& record) {
        commands.insert(commands.end(), record.Commands.begin(), record.Commands.end());
        return true;
    });
    return commands;
}

// There is no checksum while the file changes, so that a crash cannot leave one that condemns a good file.
void Storage::SaveSerializedStateOnDisk(const Bytes& bytes) {
    int checksum = _playerPrefs->GetInt(SaveCrcKey, NoChecksum);
    _playerPrefs->SetInt(SaveCrcKey, NoChecksum);
    try {
        // The backup comes first. If it fails, the new save is skipped, the old file is untouched,
        // and the checksum put back at the end still fits it.
        if (const std::optional<Bytes> previous = ReadFile(SavePath()))
            ReplaceFile(SavePathBak(), *previous);
        ReplaceFile(SavePath(), bytes);
        checksum = ChecksumOf(bytes);
    } catch (const std::system_error& error) {
        _log->LogWarning(fmt::format("Error writing save: {}", error.what()));
    }
    _playerPrefs->SetInt(SaveCrcKey, checksum);
}

void Storage::RemoveCachedFiles() {
    for (const std::filesystem::path& file : Files())
        TryDeleteFile(file);
}

uintmax_t Storage::FileSize(const std::filesystem::path& path) {
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(path, error);
    // A missing file is the normal empty state and goes unreported. On error file_size gives the
    // largest uintmax_t, hence the 0 below.
    if (error && error != std::errc::no_such_file_or_directory)
        Report(fmt::format("Can't get file size from {} exception: {}", path.string(), error.message()));
    return error ? 0 : size;
}

void Storage::Report(const std::string& message) {
    _log->ServerLogError(LogTag, message);
}

} // namespace SaveSystem::FileSystemStorage
