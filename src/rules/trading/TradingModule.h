#pragma once

#include "core/sharedlogic/definitions/DefTable.h"
#include "core/sharedlogic/definitions/ItemDefs.h"
#include "core/sharedlogic/definitions/TradingDefs.h"
#include "core/sharedlogic/runtime/SharedLogicModule.h"
#include "rules/storage/ItemData.h"
#include "rules/trading/TradingModuleState.h"

class RandomModule;
class StorageModule;

// One part of a price: so many of an item.
struct TradingPriceData {
    std::string ItemId;
    int32_t Amount = 0;

    bool operator==(const TradingPriceData&) const = default;
};

// Restocks the traders, sets their prices and carries out trades, each in full or not at all. A trader's
// stock is an ordinary storage under the trader's id, and the trader pays from that same storage.
class TradingModule : public SharedLogicModule<TradingModuleState> {
public:
    static constexpr std::string_view TypeName = "TradingModule";
    static constexpr std::string_view CurrencyId = "Coin";
    static constexpr int32_t StockCapacity = 30;

    // A trade that fails for several reasons reports the first.
    enum class TradeStatus { Success, NotEnoughMoney, NoPlaceForPrice, NotEnoughProducts, NoPlaceForProduct };

    using SharedLogicModule::SharedLogicModule;

    // (trader)
    ScheduledAction<std::string> OnTraderProductsGenerated{ScheduledActionCaller()};
    // (seller's storage, buyer's storage, outcome)
    ScheduledAction<std::string, std::string, TradeStatus> OnTradeOperationFinished{ScheduledActionCaller()};

    // In ticks. It is negative when the restock is overdue, and 0 for a trader who has never restocked.
    int64_t GetTimeLeftToRefresh(const std::string& traderId) const;

    // The product under which the trader lists an item, or null.
    const TradingProductDef* GetProductDef(const std::string& itemId, const std::string& traderId) const;

    // What the trader pays; nothing for an unknown item. Coins have an empty price, an item sold only by the
    // stack has one price for any amount, and a sum beyond 32 bits reads as the largest such number.
    std::optional<std::vector<TradingPriceData>>
    GetItemSellPrice(const std::string& itemId, const std::string& traderId, int32_t amount) const;
    // What the player pays, which adds the trader's margin; nothing for an unknown item or trader.
    std::optional<std::vector<TradingPriceData>>
    GetItemBuyPrice(const std::string& itemId, const std::string& traderId, int32_t amount) const;

    // True if the stack cannot be sold because only a full one can.
    bool OnlyFullStackCheck(const ItemData& itemData) const;

    // A stored state is used as it is, even without its list of traders.
    void SetSerializedState(ByteView bytes) override;

    static constexpr auto Dependencies(auto field) {
        using S = TradingModule;
        return std::tuple{field("_storageModule", &S::_storageModule),
                          field("_randomModule", &S::_randomModule),
                          field("_traders", &S::_traders),
                          field("_traderPools", &S::_traderPools),
                          field("_tradingPoolProducts", &S::_tradingPoolProducts),
                          field("_tradingProducts", &S::_tradingProducts),
                          field("_tradingProductPrices", &S::_tradingProductPrices),
                          field("_itemsDict", &S::_itemsDict)};
    }

private:
    friend class SharedLogicCore;

    // A part of a price before it is known to fit in 32 bits.
    struct Charge {
        std::string ItemId;
        int64_t Amount = 0;
    };
    using Price = std::optional<std::vector<Charge>>;

    // Commands. The slot only names the item: the units come from its largest stacks.
    void TryRefreshTraderProducts(const std::string& traderId, bool forceRefresh);
    void BuyProduct(const std::string& traderId, const std::string& inventoryStorageId, int32_t slotIndex,
                    int32_t amount);
    void SellProduct(const std::string& traderId, const std::string& inventoryStorageId, int32_t slotIndex,
                     int32_t amount);

    void CheckDefaultState() override;

    std::vector<const TradingPoolProductDef*> PoolProductsOf(const std::string& traderId) const;
    // Null if the product or its item is not defined.
    const TradingProductDef* ProductOf(const TradingPoolProductDef& pooled) const;
    std::vector<const TradingPoolProductDef*> ChooseStock(const TraderDef& trader);
    void GenerateProduct(const TradingPoolProductDef& def, const std::string& traderId, int32_t slotIndex);
    int32_t DrawInclusive(int32_t min, int32_t max);

    Price SellPrice(const std::string& itemId, const std::string& traderId, int32_t amount) const;
    Price BuyPrice(const std::string& itemId, const std::string& traderId, int32_t amount) const;
    static std::optional<std::vector<TradingPriceData>> Quote(const Price& price);

    void Trade(const std::string& sellerId, const std::string& buyerId, const ItemData& item, int32_t amount,
               const Price& price);
    TradeStatus Exchange(const std::string& sellerId, const std::string& buyerId, const ItemData& item,
                         int32_t amount, const std::vector<Charge>& charges);
    void Take(const std::string& storageId, const std::vector<StorageSlotData>& plan);
    void Deliver(const std::string& storageId, const std::vector<StorageSlotData>& plan,
                 const std::string& itemId, int32_t durability);

    std::shared_ptr<StorageModule> _storageModule;
    std::shared_ptr<RandomModule> _randomModule;
    std::shared_ptr<const DefTable<TraderDef>> _traders;
    std::shared_ptr<const DefTable<TraderPoolDef>> _traderPools;
    std::shared_ptr<const DefTable<TradingPoolProductDef>> _tradingPoolProducts;
    std::shared_ptr<const DefTable<TradingProductDef>> _tradingProducts;
    std::shared_ptr<const DefTable<TradingProductPriceDef>> _tradingProductPrices;
    std::shared_ptr<const DefDict<ItemDef>> _itemsDict;
};
