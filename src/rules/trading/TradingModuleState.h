#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

// When a trader last restocked.
struct TraderState {
    std::optional<std::string> StorageId; // the id of the trader and of its stock
    int64_t RefreshTime = 0;              // UTC ticks, 0 for never

    static constexpr auto Fields(auto field) {
        using S = TraderState;
        return std::tuple{field(0, "StorageId", &S::StorageId), field(1, "RefreshTime", &S::RefreshTime)};
    }
};

struct TradingModuleState {
    std::optional<std::vector<TraderState>> Traders;

    static constexpr auto Fields(auto field) {
        using S = TradingModuleState;
        return std::tuple{field(0, "Traders", &S::Traders)};
    }
};
