#pragma once

#include <cstdint>
#include <string>
#include <tuple>

// A trader. Its id is also the id of the storage that holds its stock.
struct TraderDef {
    std::string TraderId;
    int32_t ProdutsAmountMin = 0; // how many products a restock adds to those always offered
    int32_t ProdutsAmountMax = 0;
    float Margin = 0;        // the factor between what the trader asks and what it pays
    float RefreshPeriod = 0; // hours

    static constexpr auto Fields(auto field) {
        using S = TraderDef;
        return std::tuple{field("TraderId", &S::TraderId), field("ProdutsAmountMin", &S::ProdutsAmountMin),
                          field("ProdutsAmountMax", &S::ProdutsAmountMax), field("Margin", &S::Margin),
                          field("RefreshPeriod", &S::RefreshPeriod)};
    }
};

// A pool from which a trader restocks.
struct TraderPoolDef {
    std::string TraderId;
    int32_t TraderLevel = 0;
    std::string PoolId;

    static constexpr auto Fields(auto field) {
        using S = TraderPoolDef;
        return std::tuple{field("TraderId", &S::TraderId), field("TraderLevel", &S::TraderLevel),
                          field("PoolId", &S::PoolId)};
    }
};

// One product of a pool.
struct TradingPoolProductDef {
    std::string PoolId;
    std::string ProductId;
    float Weight = 0;
    int32_t AmountMin = 0;
    int32_t AmountMax = 0; // inclusive
    bool AlwaysInPool = false;

    static constexpr auto Fields(auto field) {
        using S = TradingPoolProductDef;
        return std::tuple{field("PoolId", &S::PoolId),       field("ProductId", &S::ProductId),
                          field("Weight", &S::Weight),       field("AmountMin", &S::AmountMin),
                          field("AmountMax", &S::AmountMax), field("AlwaysInPool", &S::AlwaysInPool)};
    }
};

struct TradingProductDef {
    std::string ProductId;
    std::string ItemId;

    static constexpr auto Fields(auto field) {
        using S = TradingProductDef;
        return std::tuple{field("ProductId", &S::ProductId), field("ItemId", &S::ItemId)};
    }
};

// One part of a product's price. A product without any costs its item's SellPrice in coins.
struct TradingProductPriceDef {
    std::string ProductId;
    std::string PriceItemId;
    int32_t PriceItemCount = 0;

    static constexpr auto Fields(auto field) {
        using S = TradingProductPriceDef;
        return std::tuple{field("ProductId", &S::ProductId), field("PriceItemId", &S::PriceItemId),
                          field("PriceItemCount", &S::PriceItemCount)};
    }
};

struct ShopDef {
    std::string Id;

    static constexpr auto Fields(auto field) {
        using S = ShopDef;
        return std::tuple{field("Id", &S::Id)};
    }
};

struct ShopItemDef {
    std::string ShopId;
    std::string ItemId;
    int32_t ItemCount = 0;
    int32_t TimeMinutes = 0;
    int32_t TimeSeconds = 0;

    static constexpr auto Fields(auto field) {
        using S = ShopItemDef;
        return std::tuple{field("ShopId", &S::ShopId), field("ItemId", &S::ItemId),
                          field("ItemCount", &S::ItemCount), field("TimeMinutes", &S::TimeMinutes),
                          field("TimeSeconds", &S::TimeSeconds)};
    }
};

struct ShopPriceDef {
    std::string ShopId;
    std::string ItemId;
    std::string ResourceId;
    int32_t ResourceCount = 0;

    static constexpr auto Fields(auto field) {
        using S = ShopPriceDef;
        return std::tuple{field("ShopId", &S::ShopId), field("ItemId", &S::ItemId),
                          field("ResourceId", &S::ResourceId), field("ResourceCount", &S::ResourceCount)};
    }
};
