/*
 * Keeps the save in one SQLite database, signing the profile and the strings on the way in and
 * checking them on the way out. Reads and writes go through Guarded, which needs an open
 * connection and turns a database error into a report and a StorageException. The string methods
 * and the corruption checks catch that exception and answer without it. Messages already reported
 * stay in _reported until a commit or a profile write leaves no transaction open, so a repeated
 * failure is logged once.
 */
#include "backbone/storage/Storage.h"

#include "backbone/log/ServerLog.h"
#include "base/Log.h"
#include "core/di/ContainerHolder.h"
#include "core/sharedlogic/codecs/MessageCoder.h"
#include "engine/platform/Device.h"
#include "engine/scene/Scene.h"
#include "utils/DisposableHandler.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <algorithm>
#include <cerrno>

namespace {

// Runs at every opening: the journal mode stays with the file, but the synchronous setting belongs
// to the connection and would otherwise be lost. The "if not exists" clauses leave existing tables
// alone, so a changed column here does not reach a database that already has the table.
constexpr const char* Schema = R"(
    pragma journal_mode = wal;
    pragma synchronous = full;
    create table if not exists Command (
        SerialNumber integer primary key not null,
        SerializedCommandData blob,
        SharedLogicCrc bigint,
        DefinitionsVersion bigint,
        Hash integer,
        Timestamp bigint);
    create unique index if not exists Command_SerialNumber on Command (SerialNumber);
    create table if not exists UserProfile (Id integer primary key not null, Data blob);
    create table if not exists StringPair (Key varchar primary key not null, Value varchar);
    create unique index if not exists StringPair_Key on StringPair (Key);
)";

// What SQLite appends to the database's name for the files that belong to it.
constexpr std::array DatabaseFiles{"-wal", "-shm", ""};

// SQLite copies the bytes during this call, so a caller may pass a temporary. An empty vector may
// have a null data pointer, which is stored as NULL; BytesOf reads that back as empty.
void BindBytes(SQLite::Statement& statement, int index, const Bytes& bytes) {
    statement.bind(index, bytes.data(), static_cast<int>(bytes.size()));
}

// The copy is needed because SQLite's pointer is good only until the statement moves on or is
// destroyed.
Bytes BytesOf(const SQLite::Column& column) {
    const auto* first = static_cast<const uint8_t*>(column.getBlob());
    return Bytes(first, first + column.getBytes());
}

SaveSystem::Command CommandOf(const SQLite::Statement& row) {
    // The null check matters: getInt would turn a missing hash into 0, which is a possible hash.
    const SQLite::Column hash = row.getColumn("Hash");
    return {.SerialNumber = row.getColumn("SerialNumber").getInt(),
            .SerializedCommandData = BytesOf(row.getColumn("SerializedCommandData")),
            .SharedLogicCrc = row.getColumn("SharedLogicCrc").getUInt(),
            .DefinitionsVersion = row.getColumn("DefinitionsVersion").getUInt(),
            .Hash = hash.isNull() ? std::nullopt : std::optional(hash.getInt()),
            .Timestamp = row.getColumn("Timestamp").getInt64()};
}

// SQLite says "full" for ENOSPC only. A quota that is used up comes as an input or output error.
bool IsDiskFull(const SQLite::Exception& error, const SQLite::Database* connection) {
    // The low byte of an extended code is the primary one: SQLITE_IOERR_WRITE is 778, and 778 &
    // 0xff gives 10, which is SQLITE_IOERR.
    const int code = error.getErrorCode() & 0xff;
    if (code == SQLITE_FULL)
        return true;
    // The system's error number is kept by the connection, so without one the cause remains
    // unknown and the answer is false.
    const int cause = code == SQLITE_IOERR && connection ? sqlite3_system_errno(connection->getHandle()) : 0;
    return cause == ENOSPC || cause == EDQUOT;
}

// Tries "database.sqlite.unreadable-1", then "-2" and so on. A number is free only if none of the
// names built from it exists, since a rename would replace a file already there.
std::filesystem::path UnusedPathBeside(const std::filesystem::path& database) {
    for (int number = 1;; ++number) {
        const std::string candidate = fmt::format("{}.unreadable-{}", database.string(), number);
        const auto taken = [&](const char* suffix) { return std::filesystem::exists(candidate + suffix); };
        if (std::ranges::none_of(DatabaseFiles, taken))
            return candidate;
    }
}

} // namespace

// The return type is deduced from the body, so this definition has to stand above the methods that
// use it. A closed database takes the same path as a failed query, and callers see one kind of
// exception for both.
auto Storage::Guarded(Wording wording, auto operation) {
    try {
        if (!_connection)
            throw SQLite::Exception("the database is closed");
        return operation(*_connection);
    } catch (const SQLite::Exception& error) {
        const std::string message = std::string(wording.Prefix) + error.what();
        Report(wording.Tag, message);
        throw StorageException(fmt::format("{}: {}", _path.string(), message),
                               IsDiskFull(error, _connection.get()));
    }
}

Storage::Storage(std::filesystem::path path) : _path(std::move(path)) {
    Open();
}

// Defined here because the header only declares SQLite::Database, and destroying the unique_ptr
// needs the whole type.
Storage::~Storage() = default;

std::filesystem::path Storage::DefaultPath(std::string_view pathSuffix) {
    return Device::DataFolder() / fmt::format("database{}.sqlite", pathSuffix);
}

std::shared_ptr<Storage> Storage::MakeDefaultStorage(std::string_view pathSuffix) {
    return std::make_shared<Storage>(DefaultPath(pathSuffix));
}

void Storage::TryRegisterDefaultSqLiteStorage() {
    Container& container = ContainerHolder::Container();
    if (container.IsRegistred<IStorage>())
        return;

    container.RegisterCustomSingleton<IStorage>([] {
        // Opened before the scene object is made, so a database that fails to open leaves no
        // object behind.
        std::shared_ptr<Storage> storage = MakeDefaultStorage();
        SceneObject& owner = Scene::CreateObject("IStorage");
        Scene::MakePersistent(owner);
        owner.AddComponent<DisposableHandler>().Content = storage;
        return storage;
    });
}

void Storage::BeginTransaction() {
    Guarded({.Tag = "SQLiteStorage.BeginTransaction"},
            [](SQLite::Database& database) { database.exec("begin"); });
}

void Storage::Commit() {
    // If the commit fails, the exception skips NoteWrite and the reported messages stay
    // remembered.
    Guarded({.Tag = "SQLiteStorage.Commit"}, [](SQLite::Database& database) { database.exec("commit"); });
    NoteWrite();
}

// tryExec returns a result code instead of throwing. With the database closed there is no
// transaction, so nothing is done.
void Storage::Rollback() {
    // After some errors, such as a full disk, SQLite has rolled back by itself.
    if (InTransaction() && _connection->tryExec("rollback") != SQLITE_OK)
        Report("SQLiteStorage.Rollback", _connection->getErrorMsg());
}

void Storage::AddCommand(const SaveSystem::Command& command) {
    // The serial number is the primary key, so a second command with the same one fails and ends
    // in a StorageException.
    Guarded({"AddCommand: "}, [&](SQLite::Database& database) {
        SQLite::Statement insert(database,
                                 "insert into Command (SerialNumber, SerializedCommandData, SharedLogicCrc, "
                                 "DefinitionsVersion, Hash, Timestamp) values (?, ?, ?, ?, ?, ?)");
        insert.bind(1, command.SerialNumber);
        BindBytes(insert, 2, command.SerializedCommandData);
        // Bound as a 64-bit integer, so checksums above 2147483647 keep their value; CommandOf
        // reads them back as unsigned.
        insert.bind(3, command.SharedLogicCrc);
        insert.bind(4, command.DefinitionsVersion);
        // A parameter left unbound is NULL to SQLite, which CommandOf reads back as no hash.
        if (command.Hash)
            insert.bind(5, *command.Hash);
        insert.bind(6, command.Timestamp);
        insert.exec();
    });
}

std::vector<SaveSystem::Command> Storage::GetCommands(int32_t serialFrom, int32_t serialTo) {
    return Guarded({"GetCommands: "}, [&](SQLite::Database& database) {
        // Gaps in the serials are passed over, and a range whose start lies above its end gives an
        // empty list.
        SQLite::Statement select(
            database, "select * from Command where SerialNumber between ? and ? order by SerialNumber");
        select.bind(1, serialFrom);
        select.bind(2, serialTo);
        std::vector<SaveSystem::Command> commands;
        while (select.executeStep())
            commands.push_back(CommandOf(select));
        return commands;
    });
}

bool Storage::IsHaveAnyCommands() {
    return QueryNumber("select exists (select 1 from Command)") != 0;
}

int32_t Storage::FirstCommandSerial() {
    // min over an empty table still yields one row, holding NULL, which ifnull turns into 0.
    return QueryNumber("select ifnull(min(SerialNumber), 0) from Command");
}

int32_t Storage::LastCommandSerial() {
    return QueryNumber("select ifnull(max(SerialNumber), 0) from Command");
}

int Storage::RemoveCommandsRange(int32_t serialFrom, int32_t serialTo) {
    // These are the bounds that FirstCommandSerial and LastCommandSerial give for an empty log, so
    // there is nothing to delete.
    if (serialFrom == 0 && serialTo == 0)
        return 0;
    return Guarded({"RemoveCommand: "}, [&](SQLite::Database& database) {
        SQLite::Statement remove(database, "delete from Command where SerialNumber between ? and ?");
        remove.bind(1, serialFrom);
        remove.bind(2, serialTo);
        return remove.exec();
    });
}

std::optional<Bytes> Storage::UserProfile() {
    // The signature is checked before the data is taken out. A wrong one gives the same answer as
    // no profile; UserProfileStatus tells the two apart.
    const std::optional<Bytes> stored = ReadSignedProfile();
    if (!stored || !MessageCoder::CheckSignature(*stored))
        return std::nullopt;
    return MessageCoder::GetData(*stored);
}

void Storage::SetUserProfile(const std::optional<Bytes>& profile) {
    if (!profile)
        return;
    Guarded({"UserProfile.set: "}, [&](SQLite::Database& database) {
        // The fixed Id makes each save replace the one row, which ReadSignedProfile looks for.
        SQLite::Statement replace(database, "insert or replace into UserProfile (Id, Data) values (1, ?)");
        BindBytes(replace, 1, MessageCoder::AddSignature(*profile));
        replace.exec();
    });
    // Inside a transaction this clears nothing, as the profile is not on the disk until Commit.
    NoteWrite();
}

ProfileStatus Storage::UserProfileStatus() {
    const std::optional<Bytes> stored = ReadSignedProfile();
    if (!stored)
        return ProfileStatus::Absent;
    return MessageCoder::CheckSignature(*stored) ? ProfileStatus::Valid : ProfileStatus::WrongSignature;
}

void Storage::SetString(const std::string& key, const std::string& value) {
    // An unchanged value costs only a read, not a commit that has to reach the disk.
    if (GetString(key, "") == value)
        return;
    try {
        Guarded({"SetString: "}, [&](SQLite::Database& database) {
            SQLite::Statement replace(database,
                                      "insert or replace into StringPair (Key, Value) values (?, ?)");
            replace.bind(1, key);
            replace.bind(2, MessageCoder::SignString(value));
            replace.exec();
        });
    } catch (const StorageException&) {
        // The backend repeats these strings in every answer, so the next one writes them again.
    }
}

std::string Storage::GetString(const std::string& key, const std::string& defaultValue) {
    return ReadString(key, {"GetString: "}).value_or(defaultValue);
}

bool Storage::IsUserProfileCorrupted() {
    try {
        return IsStorageEmpty();
    } catch (const StorageException&) {
        // Guarded has already reported the failure, so it is only turned into an answer here.
        return true;
    }
}

bool Storage::IsStringCorrupted(const std::string& key) {
    return !ReadString(key, {});
}

std::filesystem::path Storage::SetAside() {
    // The connection must be closed before its files are moved, or it would go on using them under
    // their new names. Closing also rolls back an open transaction.
    Dispose();
    std::filesystem::path destination;
    try {
        destination = UnusedPathBeside(_path);
        for (const char* suffix : DatabaseFiles) {
            // SQLite usually removes its companion files when the last connection closes, so a
            // missing one is no error.
            if (const std::string file = _path.string() + suffix; std::filesystem::exists(file))
                std::filesystem::rename(file, destination.string() + suffix);
        }
    } catch (const std::filesystem::filesystem_error& error) {
        Log::Error("Storage: {}", error.what());
        throw StorageException(error.what());
    }
    // Makes a new, empty database at the old path. If this throws, the old files have already been
    // moved and the store remains closed.
    Open();
    return destination;
}

// May be called repeatedly. Statements live only within a single operation, so none outlives the
// connection.
void Storage::Dispose() {
    _connection.reset();
}

void Storage::Open() {
    try {
        auto connection =
            std::make_unique<SQLite::Database>(_path.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        // SQLite does not read the file until it is first used, so a file that is not a database
        // fails here rather than in the constructor above. Only a connection that got through the
        // schema is kept.
        connection->exec(Schema);
        _connection = std::move(connection);
    } catch (const SQLite::Exception& error) {
        // Not to the remote log, which would ask for the player's id and so open the store again.
        const std::string message = fmt::format("Can't open {}: {}", _path.string(), error.what());
        Log::Error("Storage: {}", message);
        throw StorageException(message);
    }
}

void Storage::Report(const char* tag, const std::string& message) {
    // The message is stored before it is logged, so the same failure raised again while logging
    // stops here instead of recursing.
    if (!_reported.insert(message).second)
        return;
    Log::Error("{}: {}", tag, message);
    ServerLog::LogException(tag, message);
}

void Storage::NoteWrite() {
    if (!InTransaction())
        _reported.clear();
}

bool Storage::InTransaction() const {
    // Asks SQLite itself, since a flag kept here would miss the rollbacks that it does on its own.
    return _connection && !sqlite3_get_autocommit(_connection->getHandle());
}

int32_t Storage::QueryNumber(const char* query) {
    // The query must yield a row, even on an empty table; execAndGet throws when there is none.
    return Guarded({}, [&](SQLite::Database& database) { return database.execAndGet(query).getInt(); });
}

std::optional<Bytes> Storage::ReadSignedProfile() {
    return Guarded({}, [](SQLite::Database& database) -> std::optional<Bytes> {
        SQLite::Statement select(database, "select Data from UserProfile where Id = 1 and Data is not null");
        if (!select.executeStep())
            return std::nullopt;
        return BytesOf(select.getColumn(0));
    });
}

// An empty result stands for a missing key, a bad signature or a failed read alike. Guarded has
// reported the last of these by the time it is caught.
std::optional<std::string> Storage::ReadString(const std::string& key, Wording wording) {
    try {
        return Guarded(wording, [&](SQLite::Database& database) -> std::optional<std::string> {
            SQLite::Statement select(database, "select Value from StringPair where Key = ?");
            select.bind(1, key);
            std::string value;
            if (select.executeStep() &&
                MessageCoder::CheckStringSignature(select.getColumn(0).getString(), value))
                return value;
            return std::nullopt;
        });
    } catch (const StorageException&) {
        return std::nullopt;
    }
}
