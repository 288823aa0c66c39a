// Writing and reading back every module's state: our MessagePack beside msgpack-cxx, on the same records.

#include "LateGame.h"
#include "core/di/ContainerHolder.h"
#include "formats/MessagePack.h"
#include "rules/hero/EquipmentModule.h"
#include "rules/hero/ExpirienceModule.h"
#include "rules/progress/AnalyticsModule.h"
#include "rules/progress/PlayerModule.h"
#include "rules/progress/TowerDefenseModule.h"
#include "rules/random/RandomModule.h"
#include "rules/storage/StorageModule.h"
#include "rules/trading/TradingModule.h"
#include "rules/world/BreakableObjectsModule.h"
#include "rules/world/BuildingsModule.h"
#include "rules/world/WorldModule.h"

#include <benchmark/benchmark.h>
#include <msgpack.hpp>

// Has to stand in the global namespace and ahead of the code that packs the enum.
MSGPACK_ADD_ENUM(UnitAttributes);

// What the library's own macro would make of each record, with nil for the keys that are not in use.
template <HasFields T>
struct msgpack::adaptor::pack<T> {
    template <typename Stream>
    packer<Stream>& operator()(packer<Stream>& out, const T& record) const {
        out.pack_array(Formatter<T>::Length);
        int next = 0;
        ForEachField<T>([&](const auto& field) {
            // Pads with nil up to the field's key, then steps past it. With keys 0 and 2 the array
            // becomes value, nil, value. This needs ForEachField to go in ascending key order and
            // Length to be one more than the last key, or the array would not match its header.
            while (next++ < field.Key)
                out.pack_nil();
            out.pack(record.*field.Member);
        });
        return out;
    }
};

template <HasFields T>
struct msgpack::adaptor::convert<T> {
    const msgpack::object& operator()(const msgpack::object& in, T& record) const {
        if (in.type != msgpack::type::ARRAY)
            throw msgpack::type_error();
        ForEachField<T>([&](const auto& field) {
            // The key is the index into the array. A field beyond the end of a shorter array keeps
            // the value it had in the record.
            if (std::cmp_less(field.Key, in.via.array.size))
                in.via.array.ptr[field.Key].convert(record.*field.Member);
        });
        return in;
    }
};

namespace {

template <typename... Modules>
auto StatesOf() {
    // The game lives only for this call, so the states are taken out by value. A module whose
    // state is of another type makes any_cast throw.
    const LateGame game;
    return std::tuple{std::any_cast<typename Modules::StateType>(Resolve<Modules>()->RawState())...};
}

void Measure(benchmark::State& state, const auto& writeAndRead) {
    // The library may call a benchmark several times to settle the number of iterations, and the
    // static spares it playing the game again. Measure is a template on the codec, so each codec
    // has its own copy, filled at its first call.
    static const auto states =
        StatesOf<AnalyticsModule, BreakableObjectsModule, BuildingsModule, EquipmentModule, ExpirienceModule,
                 PlayerModule, RandomModule, StorageModule, TowerDefenseModule, TradingModule, WorldModule>();

    size_t size = 0;
    // An untimed check before the loop. Records are compared by the bytes that our own writer
    // makes of them, so the "bytes" counter is the size in our encoding for both benchmarks. After
    // an error the timed loop does not run.
    ForEachEntry(states, [&](const auto& record) {
        const Bytes bytes = MessagePack::Serialize(record);
        size += bytes.size();
        if (MessagePack::Serialize(writeAndRead(record)) != bytes)
            state.SkipWithError("A state has changed on the way");
    });
    state.counters["bytes"] = static_cast<double>(size);

    for (auto _ : state)
        ForEachEntry(states, [&](const auto& record) { benchmark::DoNotOptimize(writeAndRead(record)); });
}

void Ours(benchmark::State& state) {
    Measure(state, []<typename T>(const T& record) {
        return MessagePack::Deserialize<T>(MessagePack::Serialize(record));
    });
}

void MsgpackCxx(benchmark::State& state) {
    Measure(state, []<typename T>(const T& record) {
        msgpack::sbuffer buffer;
        msgpack::pack(buffer, record);
        T copy;
        // The handle that unpack returns owns the parsed objects and lives to the end of this
        // statement, so the conversion has to happen within it.
        msgpack::unpack(buffer.data(), buffer.size())->convert(copy);
        return copy;
    });
}

} // namespace

BENCHMARK(Ours)->Name("Codec/Ours")->Unit(benchmark::kMicrosecond);
BENCHMARK(MsgpackCxx)->Name("Codec/MsgpackCxx")->Unit(benchmark::kMicrosecond);
