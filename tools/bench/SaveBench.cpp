// The save at the end of a frame, beside writing the same bytes straight to SQLite. Both wait for the disk
// that holds the temporary folder.

#include "LateGame.h"
#include "backbone/commands/CommandProcessor.h"
#include "backbone/commands/SharedLogicCommand.h"
#include "core/di/ContainerHolder.h"
#include "core/sharedlogic/codecs/MessageCoder.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <benchmark/benchmark.h>

namespace {

// The stack goes round from 1 to 10 with the iteration count, so that neighbouring saves differ: a
// count of 13 gives 1 + 13 % 10 = 4.
void ChangeTheProfile(const benchmark::State& state) {
    const auto stack = static_cast<int32_t>(1 + state.iterations() % 10);
    SharedLogicCommand::StorageModule::Insert("Wood", stack, 1, "Inventory", 0);
}

void Flush(benchmark::State& state) {
    const LateGame game;
    while (state.KeepRunning()) {
        state.PauseTiming();
        ChangeTheProfile(state);
        state.ResumeTiming();
        CommandProcessor::Instance().FlushNow();
    }
}

void BareSqlite(benchmark::State& state) {
    const LateGame game;
    SQLite::Database database((game.DataFolder() / "bare.sqlite").string(),
                              SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    // In WAL mode, full synchronous makes SQLite sync the log at each commit, so the timed part
    // waits for the disk.
    database.exec("pragma journal_mode = wal; pragma synchronous = full;"
                  "create table UserProfile (Id integer primary key not null, Data blob)");
    SQLite::Statement replace(database, "insert or replace into UserProfile (Id, Data) values (1, ?)");

    while (state.KeepRunning()) {
        state.PauseTiming();
        ChangeTheProfile(state);
        // The bytes are made while the clock is stopped, which leaves only the binding and the
        // write to be timed.
        const Bytes profile = MessageCoder::AddSignature(Resolve<ISharedLogic>()->SerializedState());
        state.ResumeTiming();
        // SQLite keeps the pointer and copies nothing, so the profile must outlive the run of the
        // statement. It lives to the end of this pass, after the reset.
        replace.bindNoCopy(1, profile.data(), static_cast<int>(profile.size()));
        replace.exec();
        replace.reset();
    }
}

} // namespace

BENCHMARK(Flush)->Name("Save/Flush")->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BareSqlite)->Name("Save/BareSqlite")->UseRealTime()->Unit(benchmark::kMicrosecond);
