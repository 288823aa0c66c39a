/*
 * Answers one request at a time from a signed, packed body. The outer layer is unpacked first,
 * then the header inside it, which names the player and the kind of request. A batch of commands
 * is replayed on the stored profile, and the result replaces that profile only if the state hashes
 * agree. Refusals travel as exceptions up to Answer, which turns them into a response code, so the
 * caller gets a packed answer for them too. Players live in a map in memory, which starts empty
 * with each instance.
 */
#include "backend/Backend.h"

#include "base/JsonFields.h"
#include "base/Log.h"
#include "base/UtcClock.h"
#include "core/protocol/CommandBatch.h"
#include "core/protocol/Request.h"
#include "core/protocol/ResponseException.h"
#include "core/sharedlogic/codecs/MessageCoder.h"
#include "core/sharedlogic/runtime/DefaultStateFactory.h"
#include "core/sharedlogic/runtime/SharedLogicException.h"
#include "formats/MessagePack.h"
#include "rules/SharedLogicCore.h"

using enum ResponseCode;

namespace {

// Tells a missing part from an unreadable one: the first is INCOMPLETE_REQUEST, the second
// WRONG_REQUEST_DATA with the parser's message.
template <typename T>
T Decode(const std::optional<Bytes>& bytes) {
    if (!bytes)
        throw ResponseException(INCOMPLETE_REQUEST);
    try {
        return MessagePack::Deserialize<T>(*bytes);
    } catch (const std::exception& error) {
        throw ResponseException(WRONG_REQUEST_DATA, error.what());
    }
}

// A caller who has no id yet is given one.
Guid PlayerIdOf(const Request& header) {
    // The size is checked before the bytes are read as an id. A missing field is refused, whereas
    // an id that is present but empty marks a new player.
    if (!header.UserId || header.UserId->size() != Guid::Size)
        throw ResponseException(INCOMPLETE_REQUEST);
    const Guid id = Guid::FromBytes(*header.UserId);
    return id.IsEmpty() ? Guid::NewGuid() : id;
}

void Replay(ISharedLogic& logic, const std::vector<Command>& commands) {
    try {
        logic.ApplyCommands(commands);
    } catch (const SharedLogicException& error) {
        // Any other kind of shared logic exception is answered as a wrong order.
        const bool areLost = error.ExceptionType == SharedLogicExceptionType::LOST_COMMANDS;
        throw ResponseException(areLost ? LOST_COMMANDS : WRONG_COMMAND_ORDER, error.what());
    } catch (const ResponseException&) {
        throw;
    } catch (const std::exception& error) {
        throw ResponseException(UNKNOWN_SHARED_LOGIC_EXCEPTION, error.what());
    }
}

} // namespace

// The start time serves as the session's id, so the answers of one instance share it.
Backend::Backend(std::shared_ptr<Definitions> definitions, DefsData pages)
    : _definitions(std::move(definitions)), _pages(std::move(pages)),
      _sessionId(DeviceClock::UtcNow().Ticks()) {}

// Serve fills the response in place, so whatever it set before throwing, such as the player's id,
// is still in the answer.
Bytes Backend::Answer(ByteView body) {
    Response response{
        .ResponseCode = OK, .Timestamp = DeviceClock::UtcNow().Ticks(), .SessionId = _sessionId};
    DataCollection answer;
    try {
        Serve(body, response, answer);
    } catch (const ResponseException& verdict) {
        response.ResponseCode = verdict.ResponseCode;
        response.DebugInfo = verdict.DebugMessage;
    } catch (const std::exception& error) {
        response.ResponseCode = SERVER_EXCEPTION;
        response.ServerStackTrace = error.what();
    }

    if (response.ResponseCode != OK) {
        Log::Warning("Backend: answered {}", NameOf(response.ResponseCode));
        // The id is missing if the request failed before its header was read, and then there is no
        // profile to attach. After a refused batch the caller gets the last accepted profile, from
        // which to start again.
        if (response.PlayerId)
            response.ActualUserProfile = ProfileOf(Guid::FromBytes(*response.PlayerId));
    }
    // Packed twice, as requests are: the response becomes a field of the collection, which is then
    // packed itself.
    answer.Response = MessagePack::Serialize(response);
    return MessagePack::Serialize(answer);
}

// Empty both for an unknown player and for a known one without an accepted batch.
std::optional<Bytes> Backend::ProfileOf(const Guid& playerId) const {
    const auto player = _players.find(playerId);
    return player == _players.end() ? std::nullopt : player->second.Profile;
}

void Backend::Serve(ByteView body, Response& response, DataCollection& answer) {
    // Comes before any decoding, so a body with a bad signature neither reaches the parser nor
    // creates a player.
    if (!MessageCoder::CheckSignature(body))
        throw ResponseException(BAD_SIGNATURE);
    const auto call = Decode<DataCollection>(MessageCoder::GetData(body));
    const auto header = Decode<Request>(call.Request);

    const Guid playerId = PlayerIdOf(header);
    // Numbers start at 1 and follow the size of the map, from which no player is removed. For a
    // known player try_emplace ignores the newcomer and keeps the entry.
    const Player newcomer{.ShortId = static_cast<int32_t>(_players.size()) + 1};
    Player& player = _players.try_emplace(playerId, newcomer).first->second;
    response.PlayerId = playerId.ToBytes();
    response.ShortId = player.ShortId;

    // The first match wins, so a batch goes before definitions. SyncTime and InitRequest need no
    // step of their own: the time and the ids are already in the response.
    if (header.ProcessCommandsBatchRequest)
        ProcessBatch(player, call, header.ProcessCommandsBatchRequest->hashCode);
    else if (header.DefsRequest)
        answer.Data = MessagePack::Serialize(_pages);
    else if (!header.SyncTime && !header.InitRequest)
        throw ResponseException(EMPTY_REQUEST);
}

// Works on a decoded copy and writes to the player only at the end, so a refusal at any step
// leaves the stored profile as it was.
void Backend::ProcessBatch(Player& player, const DataCollection& call, int32_t clientHash) const {
    const auto batch = Decode<CommandBatch>(call.Data);
    if (!batch.commandsList || batch.commandsList->empty())
        throw ResponseException(INCOMPLETE_REQUEST);
    const std::vector<Command>& commands = *batch.commandsList;

    SharedLogicCore logic(
        Decode<S::UserProfile>(player.Profile ? *player.Profile : StartingProfile(batch, call)),
        _definitions);
    Replay(logic, commands);

    // A profile that was past the batch already has no hash for it.
    const bool isComparable = logic.CommandSerialNumber() == commands.back().SerialNumber;
    if (isComparable && logic.GetStateControlHash() != clientHash) {
        // The caller's own state is needed only here, to report both sides. Without it Decode
        // throws INCOMPLETE_REQUEST in place of the hash verdict.
        SharedLogicCore client(Decode<S::UserProfile>(call.State), _definitions);
        const HashMismatchInfo info{logic.CommandsInJson(commands), client.StateInJson(),
                                    logic.StateInJson()};
        throw ResponseException(HASH_CHECK_FAILED, ToJson(info));
    }

    player.Profile = logic.SerializedState();
    Log::Info("Backend: player {} is at command {}", player.ShortId, logic.CommandSerialNumber());
}

// A stranger who is past the first command is taken at their word, so that neither a restart of this
// program nor a game begun in local mode costs progress.
Bytes Backend::StartingProfile(const CommandBatch& batch, const DataCollection& call) {
    // Reached only if the player has no stored profile. Reading the front relies on ProcessBatch
    // having refused an empty list.
    if (batch.commandsList->front().SerialNumber == 1)
        return MessagePack::Serialize(DefaultStateFactory().MakeDefaultState(Guid()));
    if (!call.State)
        throw ResponseException(INCOMPLETE_REQUEST);
    // Returned as it came. The caller decodes it, so unreadable bytes still end as
    // WRONG_REQUEST_DATA.
    return *call.State;
}
