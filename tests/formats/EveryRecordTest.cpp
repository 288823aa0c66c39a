/*
 * Checks the record codecs against msgpack-cxx and against themselves, one record type after
 * another. Filler sets the members of a record and packs the same values with msgpack-cxx as it
 * goes, so the expected bytes come from a second implementation. Samples pairs a run-time
 * RecordType with a typed fill function, which lets one loop handle unrelated types through void
 * pointers. That loop compares the bytes, then sends the record through binary and through text
 * and compares its binary form again, so no record needs an equality operator.
 */
#include "core/protocol/CommandBatch.h"
#include "core/protocol/CommandContainer.h"
#include "core/protocol/DataCollection.h"
#include "core/protocol/Request.h"
#include "core/protocol/Response.h"
#include "core/protocol/ServerCall.h"
#include "core/protocol/UserProfile.h"
#include "core/protocol/conflict/ConflictResult.h"
#include "core/protocol/conflict/GlobalConflictState.h"
#include "core/protocol/profile/ProfileDTO.h"
#include "core/sharedlogic/runtime/CompositeModule.h"
#include "core/sharedlogic/runtime/SharedLogicModule.h"
#include "formats/Serializer.h"
#include "rules/CommandRecords.h"
#include "rules/hero/EquipmentModuleState.h"
#include "rules/hero/ExpirienceModuleState.h"
#include "rules/progress/AnalyticsModule.h"
#include "rules/progress/PlayerModule.h"
#include "rules/progress/TowerDefenseModule.h"
#include "rules/random/RandomModule.h"
#include "rules/storage/StorageModuleState.h"
#include "rules/trading/TradingModuleState.h"
#include "rules/world/BreakableObjectsModule.h"
#include "rules/world/BuildingsModule.h"
#include "rules/world/EntityState.h"
#include "rules/world/WorldState.h"

#include <gmock/gmock.h>
#include <msgpack.hpp>

namespace {

// Gives every member of a record a value of its own, and tells msgpack-cxx the same values.
class Filler {
public:
    // The view points into the buffer and holds only until the next Fill, which may make the
    // buffer grow and move.
    std::string_view PeerBytes() const { return {_buffer.data(), _buffer.size()}; }

    // The one-line overloads assign and pack in a single expression, so what the peer packs is
    // taken from the value just stored.
    void Fill(bool& value) { _peer.pack(value = true); }
    // 200 is above 127, so it needs the form with a header byte, cc c8.
    void Fill(uint8_t& value) { _peer.pack(value = 200); }
    // The first value is -37, just below the -32 where one-byte negatives end. The fourth is -148,
    // which needs two bytes after its header.
    void Fill(int32_t& value) { _peer.pack(value = Next() * -37); }
    // These lie above INT32_MAX, so a codec that went through a signed 32-bit integer would change
    // them.
    void Fill(uint32_t& value) { _peer.pack(value = UINT32_MAX - Next()); }
    // The shift puts the value beyond 32 bits: 1 becomes 1099511627776, which only a 64-bit form
    // can hold.
    void Fill(int64_t& value) { _peer.pack(value = int64_t{Next()} << 40); }
    // Never whole numbers, which msgpack-cxx would write as integers.
    void Fill(float& value) { _peer.pack(value = Next() + 0.25f); }
    // 1.1 has no exact float, so a double that was narrowed on its way would come back different.
    void Fill(double& value) { _peer.pack(value = Next() + 0.1); }
    // The accented letter takes two bytes in UTF-8, so a length counted in characters would not
    // match: "é1" is two characters but three bytes.
    void Fill(std::string& value) { _peer.pack(value = "é" + std::to_string(Next())); }
    // The bytes are compact JSON because text mode shows some byte members, such as CommandData,
    // as JSON in place. Arbitrary bytes could not pass through those members.
    void Fill(Bytes& value) { _peer.pack(value = ToBytes(fmt::format("{{\"n\":{}}}", Next()))); }
    void Fill(Guid& value) { _peer.pack((value = Guid::FromRandomBits(Next(), 1)).ToString()); }
    // Adding 0.50 keeps the trailing zero, so the first value is packed as "1.50" and a codec that
    // trimmed it to "1.5" would be noticed.
    void Fill(Decimal& value) { _peer.pack((value = Next() + Decimal::Parse("0.50")).ToString()); }
    void Fill(TimeSpan& value) { _peer.pack((value = TimeSpan::FromMinutes(Next())).Ticks()); }

    void Fill(DateTime& value) {
        // Steps of 250 ms give both whole and fractional seconds. A count of 4 adds exactly 1000
        // ms and fits the four-byte timestamp, while a count of 1 leaves 250 ms and needs the
        // eight-byte one.
        const std::chrono::milliseconds sinceEpoch(1'700'000'000'000 + 250 * Next());
        value = DateTime::UnixEpoch() + TimeSpan(sinceEpoch.count() * TimeSpan::TicksPerMillisecond);
        _peer.pack(std::chrono::system_clock::time_point(sinceEpoch));
    }

    template <typename T>
    void Fill(std::optional<T>& value) {
        // An optional is filled, never left empty, so the peer packs its value and no nil stands
        // for it.
        Fill(value.emplace());
    }

    template <typename T>
    void Fill(std::vector<T>& list) {
        // The header must go into the stream before the elements, and the list must have its final
        // size before references to its elements are taken.
        _peer.pack_array(2);
        list.resize(2);
        for (T& element : list)
            Fill(element);
    }

    template <typename T>
    void Fill(OrderedMap<std::string, T>& map) {
        _peer.pack_map(2);
        // The keys are deliberately not in alphabetical order, so a map that sorted them instead
        // of keeping insertion order would give different bytes.
        for (const char* key : {"z", "a"}) {
            _peer.pack(key);
            Fill(map[key]);
        }
    }

    // Takes whatever the other overloads do not: enums, packed as integers, and records, packed as
    // arrays indexed by field key. Nested records come back here through FillArray.
    template <typename T>
    void Fill(T& value) {
        if constexpr (std::is_enum_v<T>) {
            _peer.pack(1);
            value = static_cast<T>(1);
        } else {
            std::vector<std::function<void()>> elements;
            // Fields are only collected here. Packing has to wait until all keys are known,
            // because the array header needs the count and the elements must follow in key order,
            // whatever order ForEachField visits them in.
            ForEachField<T>([&](const auto& field) { Place(elements, field.Key, value.*field.Member); });
            FillArray(elements);
        }
    }

private:
    // Counts from 1, so a number derived from it differs from the zero of a member that was never
    // written or read.
    int Next() { return ++_count; }

    template <typename T>
    void Place(std::vector<std::function<void()>>& elements, size_t key, T& member) {
        // New places start out packing nil, and a field then replaces its own. A record whose only
        // key is 1 thus gives two elements: nil, then the member. When the list is already long
        // enough, the resize changes nothing.
        elements.resize(std::max(elements.size(), key + 1), [this] { _peer.pack_nil(); });
        // The member is captured by reference and filled later, so the record must stay where it
        // is until FillArray has run.
        elements[key] = [this, &member] { Fill(member); };
    }

    void FillArray(const std::vector<std::function<void()>>& elements) {
        _peer.pack_array(elements.size());
        for (const auto& element : elements)
            element();
    }

    msgpack::sbuffer _buffer;
    // Declared after the buffer because it is initialised with a reference to it.
    msgpack::packer<msgpack::sbuffer> _peer{_buffer};
    int _count = 0;
};

// One record type with its type erased. The pointer given to Fill must point to a record of the
// type that Type describes, since the function casts it back unchecked.
struct Sample {
    TypeId Id;
    const RecordType* Type;
    void (*Fill)(Filler&, void* record);
};

// Expands to one Sample per listed type. The lambda captures nothing, so it converts to the plain
// function pointer that Sample holds. A type that is missing from the list below is not tested.
template <typename... Records>
constexpr std::array SamplesOf{
    Sample{TypeId::Of<Records>(), &RecordTypeOf<Records>,
           [](Filler& filler, void* record) { filler.Fill(*static_cast<Records*>(record)); }}...};

// clang-format off
constexpr auto Samples = SamplesOf<
    Achievement, AnalyticsModuleState, AttributeState, BenchmarkRequest, BreakableObjectState,
    BreakableObjectsModuleState, BuildingState, BuildingsModuleState, ClearServerMessagesInbox, Command,
    CommandBatch, CompositeModuleState, ConflictResult, ConflictResultPoints, DataCollection, DefsData,
    DefsRequest, DeleteUserRequest, DivisionInfo, EmptyState, EquipmentModuleState, ExpirienceModuleState,
    ExtensionModuleRequest, GetProfileByFacebookIdRequest, GetProfileByFacebookIdResponse, GetRandomUserIds,
    GetRandomUserIdsResponse, GetServerMessagesInbox, HeroEquipmentState, HeroState, InitRequest,
    LeaderboardGetFacebookFriendsTop, LeaderboardGetRank, LeaderboardGetRankResponse, LeaderboardGetRankTop,
    LeaderboardGetRankTopChunk, LeaderboardGetRankTopChunkResponse, LeaderboardGetRankTopResponse,
    LeaderboardGetSeasonInfoRequest, LeaderboardGetSeasonInfoResponse, LeaderboardRecord,
    LeaderboardRegisterRecord, LeagueDivisionRanksRequest, LeagueGlobalTopRequest,
    LeaguePlayerGlobalRankRequest, LeaguePlayerInfo, LeaguePlayerLeagueRankRequest, LeagueRegisterRequest,
    LeagueRegisterResponse, LeagueTopRequest, LeagueTopResponse, LocationState, MatchEnd, PlayerModuleState,
    PlayerTitle, ProcessCommandsBatchRequest, ProfileDTO, ProfileDTOArray, RandomModuleState,
    RegisterPayment, ReplaceStateRequest, Request, ResetRequest, ResourceInvestData, Response,
    SeasonEndInfo, SendFeedback, SendMessageResponse, SendServerMessage, SendServerMessageResponse,
    ServerMessage, ServerMessagesInbox, ServerRequest, ServerResponse, SetFacebookIdRequest,
    SetFacebookIdResponse, StorageModuleState, StorageSlotState, StorageState, StorePurchaseReceipt,
    SyncTime, TowerDefenseModuleState, TraderState, TradingModuleState, TypedApiCall, UsePromo,
    UsePromoResponse, ValidateSessionRequest, WorldState, GlobalConflict::DonationBonus,
    GlobalConflict::DonationBonusLevels, GlobalConflict::GlobalConflictState, GlobalConflict::MapState,
    GlobalConflict::NodeQuest, GlobalConflict::NodeState, GlobalConflict::PlayerState,
    GlobalConflict::PointOfInterest, GlobalConflict::PointOfInterestBonus, GlobalConflict::StageDef,
    GlobalConflict::TeamPlayersStat, GlobalConflict::TeamState, S::AnalyticsModule_SetRateUsPassed,
    S::BreakableObjectsModule_BreakObject, S::BreakableObjectsModule_RenewObject,
    S::BuildingsModule_BuildBuilding, S::BuildingsModule_ChangeBuildingDef,
    S::BuildingsModule_ConsumeExpririence, S::BuildingsModule_InvestAllAvailableResources,
    S::CommandContainer, S::EquipmentModule_RememberDefaultAquired, S::ExpirienceModule_AddAttribute,
    S::ExpirienceModule_AddAttributePoints, S::ExpirienceModule_AddExpirience, S::ExpirienceModule_AddLevel,
    S::ExpirienceModule_ConsumeExpirience, S::ExpirienceModule_RemoveAttribute,
    S::ExpirienceModule_RemoveAttributePoints, S::ExpirienceModule_RemoveExpirience,
    S::ExpirienceModule_RemoveLevel, S::ExpirienceModule_SetAttribute,
    S::ExpirienceModule_SetAttributePoints, S::ExpirienceModule_SetExpirience, S::ExpirienceModule_SetLevel,
    S::ExpirienceModule_SpendAttributePoints, S::ModuleData, S::MoneyModule_BuyMoneyPacket,
    S::MoneyModule_CheckBalance, S::MyTestModuleLogic_AddByDefinition,
    S::MyTestModuleLogic_AnotherTestCommand, S::MyTestModuleLogic_IncrementMoney,
    S::PlayerModule_GoToLocation, S::PropertyModule_BuyProperty, S::PropertyModule_SetPropertyAsOwned,
    S::PropertyModule_SetSpotted, S::RandomModule_Random, S::StorageModule_AddDurability,
    S::StorageModule_AddItem, S::StorageModule_AddStack, S::StorageModule_AlternateStorage,
    S::StorageModule_Clear, S::StorageModule_CreateStorage, S::StorageModule_DropStorage,
    S::StorageModule_Insert, S::StorageModule_RemoveDurability, S::StorageModule_RemoveStack,
    S::StorageModule_TransferExternal, S::StorageModule_TransferInternal,
    S::TowerDefenseModule_CompleteSubLevel, S::TowerDefenseModule_FailSubLevel, S::TradingModule_BuyProduct,
    S::TradingModule_SellProduct, S::TradingModule_TryRefreshTraderProducts, S::UserProfile,
    S::WorldModule_InitializeLocation>;
// clang-format on

Bytes BinaryOf(const RecordType& type, const void* record) {
    // The writer gives up its bytes at the end, so each call starts with a fresh one.
    MessagePackWriter writer;
    type.WriteBinary(writer, record);
    return writer.TakeBytes();
}

TEST(EveryRecord, AgreesWithMsgpackCxxAndSurvivesBothModes) {
    Serializer::SetTextMode();
    for (const auto& [id, type, fill] : Samples) {
        SCOPED_TRACE(id.FullName());
        // These own the three records, while the loop works with the raw pointers, so they have to
        // live as long as the pass.
        std::any holders[3];
        void* const original = type->Create(holders[0]);
        void* const viaBinary = type->Create(holders[1]);
        void* const viaText = type->Create(holders[2]);

        Filler filler;
        fill(filler, original);
        const Bytes bytes = BinaryOf(*type, original);
        // Compared as hex so that a failure prints digits that can be read against the format.
        EXPECT_EQ(ToHex(bytes), ToHex(AsBytes(filler.PeerBytes())));
        // msgpack-cxx sets this to the offset where it stopped. Equality with the size shows that
        // the bytes are exactly one value with nothing after it.
        size_t readByPeer = 0;
        msgpack::unpack(AsText(bytes).data(), bytes.size(), readByPeer);
        EXPECT_EQ(readByPeer, bytes.size());

        MessagePackReader reader(bytes);
        type->ReadBinary(reader, viaBinary);
        EXPECT_EQ(reader.Position(), bytes.size());
        // This record started out fresh, so a member that ReadBinary missed would keep its initial
        // value and show up here as different bytes.
        EXPECT_EQ(BinaryOf(*type, viaBinary), bytes);

        JsonWriter text;
        type->WriteText(text, original);
        // The temporary document lives until the end of this statement, which is long enough for
        // ReadText to use its root.
        type->ReadText(JsonDocument(text.Text(), "text").Root(), viaText);
        EXPECT_EQ(BinaryOf(*type, viaText), bytes);
    }
}

} // namespace
