/*
 * Feeds damaged bytes to the decoders and to the code that uses their results: profiles, commands,
 * definition pages, backend answers and the command log on disk. Each test gives the Fuzzer a
 * count, a function that makes an input and a function that consumes it. SampleGame supplies
 * realistic material from a played game, and FuzzInGame adds a running game with a canned backend.
 * Some tests start afresh for each input, while others keep their state for a while so that
 * effects can add up.
 */
#include "backbone/BackboneFixture.h"
#include "backbone/requests/DefinitionsUpdater.h"
#include "backbone/storage/files/LogRecord.h"
#include "backbone/storage/files/Storage.h"
#include "core/sharedlogic/codecs/Crc32.h"
#include "core/sharedlogic/definitions/DefinitionsFolder.h"
#include "engine/platform/Http.h"
#include "engine/resources/Resources.h"
#include "formats/MessagePack.h"
#include "fuzz/Fuzzer.h"
#include "support/base/Rounds.h"
#include "support/logic/Playthrough.h"
#include "support/logic/RandomPlayer.h"

// Damage to a whole input seldom gets past the outermost lengths and checksums, so most inputs have an inner
// layer damaged and are wrapped up again.

namespace {

namespace Files = SaveSystem::FileSystemStorage;

int Inputs() {
    return Rounds(5000, 1'000'000);
}

// A game that has seen every command.
struct SampleGame {
    SampleGame() {
        Playthrough game(Defs);
        // The fixed seed makes the sample the same in each run.
        std::mt19937 random(1);
        for (int i = 0; i < 1500; ++i)
            ActAtRandom(game, random);
        Commands = game.CommandLog();
        // The state is decoded once and kept as a record, so that single modules can be damaged
        // and the whole encoded again.
        Profile = MessagePack::Deserialize<S::UserProfile>(game.Logic().SerializedState());
    }

    // One time in four the encoded profile is damaged as a whole. Otherwise one module's state is
    // damaged and encoded with a correct length, so the damage reaches that module's own decoder.
    Bytes DamagedProfile(Fuzzer& fuzzer) const {
        if (fuzzer.OneIn(4))
            return fuzzer.Mutate(MessagePack::Serialize(Profile));
        S::UserProfile profile = Profile;
        // A reference into the local copy, so the sample stays intact for later inputs. The state
        // must be present, as it is dereferenced below.
        std::optional<Bytes>& state = fuzzer.AnyOf(*profile.ModulesDict).second;
        state = fuzzer.Mutate(*state);
        return MessagePack::Serialize(profile);
    }

    std::shared_ptr<Definitions> Defs = SampleDefinitions();
    std::vector<Command> Commands;
    S::UserProfile Profile;
};

// Takes the command by value because it is renumbered to follow the last one the logic has seen.
// Then it runs the work that the command scheduled, which Execute alone would leave waiting.
void ExecuteNext(ISharedLogic& logic, Command command) {
    // A damaged profile can hold any serial number. Adding in 64 bits avoids signed overflow at
    // INT32_MAX, where the cast wraps 2147483648 to INT32_MIN.
    command.SerialNumber = static_cast<int32_t>(int64_t{logic.CommandSerialNumber()} + 1);
    logic.Execute(command);
    logic.OnExecuteScheduled().Raise();
    logic.ExecuteOrderedScheduledActions();
}

TEST(Fuzz, Profiles) {
    const SampleGame sample;
    Fuzzer fuzzer;
    const auto loadAndPlay = [&](const Bytes& input) {
        SharedLogicCore logic(MessagePack::Deserialize<S::UserProfile>(input), sample.Defs);
        // Damage that loading did not notice may come to light only when commands use the state,
        // and again when it is serialized below.
        for (int i = 0; i < 5; ++i)
            ExecuteNext(logic, fuzzer.AnyOf(sample.Commands));
        return !logic.SerializedState().empty();
    };
    fuzzer.Run(
        Inputs(), [&] { return sample.DamagedProfile(fuzzer); }, loadAndPlay);
}

TEST(Fuzz, CommandBytes) {
    const SampleGame sample;
    Fuzzer fuzzer;
    const auto damagedCommand = [&] {
        Command command = fuzzer.AnyOf(sample.Commands);
        if (fuzzer.OneIn(4))
            return fuzzer.Mutate(MessagePack::Serialize(command));
        // The arguments lie two layers deep, in a container inside the command. Both layers are
        // encoded again around the damaged arguments.
        auto container = MessagePack::Deserialize<S::CommandContainer>(*command.SerializedCommandData);
        container.CommandData = fuzzer.Mutate(*container.CommandData);
        command.SerializedCommandData = MessagePack::Serialize(container);
        return MessagePack::Serialize(command);
    };

    // Odd arguments build on each other for a while.
    std::optional<SharedLogicCore> logic;
    // Takes at least 20000 inputs even if Inputs gives fewer. With a new logic about every 500
    // inputs, that means some 40 games.
    fuzzer.Run(std::max(Inputs(), 20'000), damagedCommand, [&](const Bytes& input) {
        if (!logic || fuzzer.OneIn(500))
            logic.emplace(sample.Profile, sample.Defs);
        // An input that throws leaves the logic as it is, and the next command runs on it.
        ExecuteNext(*logic, MessagePack::Deserialize<Command>(input));
        return true;
    });
}

TEST(Fuzz, DefinitionPages) {
    const DefinitionPages pages =
        DefinitionsFolder::ReadPages(Resources::DefaultFolder() / "Definitions", Definitions());
    Fuzzer fuzzer;
    const auto damagedUpdate = [&] {
        const auto& [name, text] = fuzzer.AnyOf(pages);
        // Seven times in eight the JSON text is damaged inside an intact message, and otherwise
        // the message itself.
        const bool isTextDamaged = !fuzzer.OneIn(8);
        DefsData update;
        update.PageName->push_back(name);
        // The damaged text is a view of a temporary, which is still alive while emplace_back
        // copies it. Names and texts are parallel lists, so each gets one entry.
        update.Json->emplace_back(isTextDamaged ? AsText(fuzzer.Mutate(ToBytes(text))) : text);
        const Bytes bytes = MessagePack::Serialize(update);
        return isTextDamaged ? bytes : fuzzer.Mutate(bytes);
    };
    fuzzer.Run(Inputs(), damagedUpdate, [](const Bytes& input) {
        // New for each input, so one damaged page cannot affect the next.
        Definitions definitions;
        DefinitionsUtils::UpdateDefinitions(MessagePack::Deserialize<DefsData>(input), definitions);
        return true;
    });
}

// Answers each request at once, with the same bytes.
struct CannedHttp final : HttpClient {
    std::shared_ptr<HttpTransfer> Send(HttpRequest) override {
        // The request is ignored and the transfer is already finished when it is returned, which
        // is why Poll has nothing to do.
        return std::make_shared<HttpTransfer>(
            HttpTransfer{.State = HttpState::Finished, .Status = 200, .Body = Body});
    }
    void Poll() override {}

    Bytes Body;
};

struct FuzzInGame : BackboneFixture {
    // The engine shares this object with the test, so a Body set later is what the next request
    // receives.
    void Configure(EngineOptions& options) override { options.Platform.Http = http; }

    // Errors are expected, and too many to keep; an exception that gets as far as the frame loop is not.
    void BootUnrecorded(Mode mode) {
        Boot(mode);
        // Takes the errors recorded during the boot before the recorder is detached.
        log.TakeErrors();
        Log::onMessage.UnsubscribeAll(&log);
        Log::onMessage.Subscribe(
            this, [](LogType type, std::string_view text) { EXPECT_NE(type, LogType::Exception) << text; });
    }

    std::shared_ptr<CannedHttp> http = std::make_shared<CannedHttp>();
    const SampleGame sample;
    Fuzzer fuzzer;
};

TEST_F(FuzzInGame, BackendAnswers) {
    const auto damagedAnswer = [&] {
        // Starts from an answer that is valid, so that a small change can get past the first
        // checks.
        Response response{.ResponseCode = ResponseCode::OK,
                          .PlayerId = Guid().ToBytes(),
                          .Timestamp = DateTime(2024, 5, 1).Ticks(),
                          .SessionId = 5};
        if (fuzzer.OneIn(10))
            response.DefsData = {{{"Items"}}, {{R"([{"Id": "Amber"}])"}}, 8};
        // Now and then the answer reports a failed hash check and carries a profile, which is
        // itself already damaged inside.
        if (fuzzer.OneIn(20)) {
            response.ResponseCode = ResponseCode::HASH_CHECK_FAILED;
            response.ActualUserProfile = sample.DamagedProfile(fuzzer);
        }
        // The response is encoded as bytes within a DataCollection. Three times in four only these
        // inner bytes are damaged and the outer message stays intact.
        const Bytes verdict = MessagePack::Serialize(response);
        return fuzzer.OneIn(4) ? fuzzer.Mutate(MessagePack::Serialize(DataCollection{.Response = verdict}))
                               : MessagePack::Serialize(DataCollection{.Response = fuzzer.Mutate(verdict)});
    };

    int untilRestart = 0;
    const auto nextAnswer = [&] {
        // Starting at 0 makes the first call boot the game. The count then falls from 2000 to 0,
        // so the next boot comes 2001 calls later.
        if (untilRestart-- == 0) {
            untilRestart = 2000;
            BootUnrecorded(Mode::Offline);
        }
        return damagedAnswer();
    };
    fuzzer.Run(Inputs(), nextAnswer, [&](const Bytes& input) {
        http->Body = input;
        const RequestQueue::Item call = Queue().SendRequest("SyncTime", {.SyncTime = SyncTime()}, {});
        RunFrames();
        // Cancelled whatever became of it, so that it does not carry over into the next input.
        Queue().CancelRequest(call);
        return call->Finished;
    });
}

TEST_F(FuzzInGame, TheFileStore) {
    BootUnrecorded(Mode::Local);
    const std::shared_ptr<IStorage> store = Files::Storage::MakeDefaultStorage();

    const auto record = [&](int32_t serial) {
        Bytes data = *fuzzer.AnyOf(sample.Commands).SerializedCommandData;
        // Adds zero bytes to vary the length of the record.
        data.resize(data.size() + fuzzer.Below(100));
        return Files::LogRecord::Encode({serial, data});
    };
    const auto damagedRecord = [&](int32_t serial) {
        const Bytes whole = record(serial);
        if (fuzzer.OneIn(4))
            return fuzzer.Mutate(whole);
        // Cuts off the four length bytes in front and the four checksum bytes at the end, so that
        // both can be computed anew for the damaged payload.
        const Bytes payload = fuzzer.Mutate({whole.begin() + 4, whole.end() - 4});
        const Crc32::Digest length = Crc32::UInt32ToBigEndianBytes(payload.size());
        const Crc32::Digest checksum = Crc32::UInt32ToBigEndianBytes(Crc32::Compute(payload));
        // The digests are big-endian and the log is little-endian, hence the reverse iterators: a
        // length of 300 is 00 00 01 2c and is written as 2c 01 00 00.
        Bytes framed(length.rbegin(), length.rend());
        framed.insert(framed.end(), payload.begin(), payload.end());
        framed.insert(framed.end(), checksum.rbegin(), checksum.rend());
        return framed;
    };
    const auto damagedLog = [&] {
        Bytes file;
        // The damage sits between two whole records, so a reader has to cope with it before it can
        // reach the third.
        for (const Bytes& part : {record(1), damagedRecord(2), record(3)})
            file.insert(file.end(), part.begin(), part.end());
        return file;
    };

    fuzzer.Run(Inputs(), damagedLog, [&](const Bytes& input) {
        // Some file systems flush a file that is overwritten.
        std::filesystem::remove(dataFolder.Path() / "commands.bin");
        dataFolder.Write("commands.bin", AsText(input));
        // True only if all three records were returned, the damaged one included.
        const bool isWhole = store->GetCommands(1, 3).size() == 3;
        // Now and then the range is also removed, so that this operation meets damaged logs as
        // well.
        if (fuzzer.OneIn(50))
            store->RemoveCommandsRange(1, 2);
        return isWhole;
    });
}

} // namespace
