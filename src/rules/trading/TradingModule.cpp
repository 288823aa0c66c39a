/*
 * Stocks traders at random and lets a player's storage and a trader's storage exchange goods for a
 * price. BuyProduct and SellProduct read an item from a slot, price it and hand both to Trade,
 * with the trader as seller in the first case and as buyer in the second. Amounts stay in 64 bits
 * until Quote narrows them for callers or Exchange checks that they fit. Exchange plans both
 * directions in full before it changes a slot, so a refused trade leaves both storages as they
 * were. Restock times are kept in State, the goods themselves in StorageModule.
 */
#include "rules/trading/TradingModule.h"

#include "base/UtcClock.h"
#include "rules/Arithmetic.h"
#include "rules/StateLists.h"
#include "rules/random/RandomModule.h"
#include "rules/random/RandomUtils.h"
#include "rules/storage/StorageModule.h"

#include <cmath>
#include <utility>

namespace {

// As a float this is 2048 ticks short of an hour. Saved restock times depend on exactly that.
constexpr float TicksPerRefreshHour = 3.6e10f;

// The period is in hours, so 0.5 gives about 1.8e10 ticks.
float RefreshPeriodTicks(const TraderDef& trader) {
    return trader.RefreshPeriod * TicksPerRefreshHour;
}

// Drops the fraction. What lies beyond the limit, or is no number at all, becomes the limit.
int64_t Truncate(float value, int64_t limit) {
    // The largest int64 becomes 2^63 as a float, which no longer fits, so the comparison has to be
    // strict to keep the cast in range.
    return std::abs(value) < static_cast<float>(limit) ? static_cast<int64_t>(value) : limit;
}

int64_t WithMargin(int64_t unitPrice, float margin) {
    // Halves go to the even number: 7 at a margin of 1.5 is 10.5 and becomes 10. The limit lies
    // one above MaxInt32, so that a price that is too large stays too large and Exchange refuses
    // it.
    return Truncate(RoundHalfEven(margin * static_cast<float>(unitPrice)), int64_t{MaxInt32} + 1);
}

int64_t PricedUnits(const ItemDef& item, int32_t amount) {
    // The price of such an item is for the whole stack, so 20 of it count as one unit.
    return item.SellOnlyFullStack ? 1 : amount;
}

// How one part of a price leaves the buyer's storage and enters the seller's.
struct Payment {
    // Null if the price names an item without a definition. Storing then stays incomplete, and the
    // trade is refused.
    const ItemDef* Item = nullptr;
    StoragePlan Spending;
    StoragePlan Storing;
};

} // namespace

int64_t TradingModule::GetTimeLeftToRefresh(const std::string& traderId) const {
    const TraderState* state = FindElement(State.Traders, &TraderState::StorageId, traderId);
    const TraderDef* trader = _traders->Find(&TraderDef::TraderId, traderId);
    if (!state || !trader)
        return 0;
    const int64_t period = Truncate(RefreshPeriodTicks(*trader), std::numeric_limits<int64_t>::max());
    // The inner call gives the time since the last restock, the outer one what is left of the
    // period.
    return TicksBetween(TicksBetween(state->RefreshTime, RulesClock::UtcNow().Ticks()), period);
}

const TradingProductDef* TradingModule::GetProductDef(const std::string& itemId,
                                                      const std::string& traderId) const {
    if (!_traders->Find(&TraderDef::TraderId, traderId))
        return nullptr;
    // If several products carry the same item, the first in pool order decides the price.
    for (const TradingPoolProductDef* pooled : PoolProductsOf(traderId))
        if (const TradingProductDef* product = ProductOf(*pooled); product && product->ItemId == itemId)
            return product;
    return nullptr;
}

std::optional<std::vector<TradingPriceData>> TradingModule::GetItemSellPrice(const std::string& itemId,
                                                                             const std::string& traderId,
                                                                             int32_t amount) const {
    // No value means that the item is unknown. An empty list means that there is nothing to pay,
    // as for the currency itself.
    return Quote(SellPrice(itemId, traderId, amount));
}

std::optional<std::vector<TradingPriceData>>
TradingModule::GetItemBuyPrice(const std::string& itemId, const std::string& traderId, int32_t amount) const {
    return Quote(BuyPrice(itemId, traderId, amount));
}

bool TradingModule::OnlyFullStackCheck(const ItemData& itemData) const {
    const ItemDef* item = _itemsDict->Find(itemData.id);
    // True means that the rule is broken: the item sells only as a full stack, and this is not
    // one. An unknown item gives false.
    return item && item->SellOnlyFullStack && itemData.stack != item->StackLimit;
}

void TradingModule::SetSerializedState(ByteView bytes) {
    State = Serializer().Deserialize<TradingModuleState>(bytes);
}

void TradingModule::TryRefreshTraderProducts(const std::string& traderId, bool forceRefresh) {
    const TraderDef* trader = _traders->Find(&TraderDef::TraderId, traderId);
    if (!trader || !_traderPools->Find(&TraderPoolDef::TraderId, traderId))
        return;

    TraderState* state = FindElement(State.Traders, &TraderState::StorageId, traderId);
    // The pointer is used until the end of the method, so nothing below may add to State.Traders.
    if (!state)
        state = &EnsureList(State.Traders).emplace_back(TraderState{.StorageId = traderId});

    const int64_t now = RulesClock::UtcNow().Ticks();
    const auto elapsed = static_cast<float>(TicksBetween(state->RefreshTime, now));
    // A restock time of 0 stands for never, and the trader is then stocked at once, whatever the
    // period.
    if (!forceRefresh && state->RefreshTime != 0 && RefreshPeriodTicks(*trader) > elapsed)
        return;

    // Random numbers are drawn in a fixed order: how many products, then which ones, then the
    // amount of each. Another order would turn the same numbers into a different stock.
    const auto stock = ChooseStock(*trader);
    // CreateStorage leaves an existing storage alone, so the old one has to go first. Unsold goods
    // go with it, and so does whatever players have paid or sold to the trader.
    _storageModule->DropStorage(traderId);
    _storageModule->CreateStorage(traderId, StockCapacity);
    for (int32_t slotIndex = 0; slotIndex < std::ssize(stock); ++slotIndex)
        GenerateProduct(*stock[slotIndex], traderId, slotIndex);

    state->RefreshTime = now;
    OnTraderProductsGenerated.Schedule(traderId);
}

void TradingModule::BuyProduct(const std::string& traderId, const std::string& inventoryStorageId,
                               int32_t slotIndex, int32_t amount) {
    // The slot only names the item and its durability. Exchange takes the amount from the item's
    // largest stacks, which need not include this slot.
    const ItemData item = _storageModule->GetData(traderId, slotIndex);
    Trade(traderId, inventoryStorageId, item, amount, BuyPrice(item.id, traderId, amount));
}

void TradingModule::SellProduct(const std::string& traderId, const std::string& inventoryStorageId,
                                int32_t slotIndex, int32_t amount) {
    const ItemData item = _storageModule->GetData(inventoryStorageId, slotIndex);
    // The trader is the buyer here and pays out of his own storage, so he can run out of money.
    Trade(inventoryStorageId, traderId, item, amount, SellPrice(item.id, traderId, amount));
}

void TradingModule::CheckDefaultState() {
    EnsureList(State.Traders);
}

std::vector<const TradingPoolProductDef*> TradingModule::PoolProductsOf(const std::string& traderId) const {
    std::vector<const TradingPoolProductDef*> products;
    // The trader's pools come first, then the order of the product table. Random picks go by
    // position, so a new order changes the stock.
    for (const TraderPoolDef* pool : _traderPools->Where(&TraderPoolDef::TraderId, traderId))
        for (const TradingPoolProductDef& product : *_tradingPoolProducts)
            if (product.PoolId == pool->PoolId)
                products.push_back(&product);
    return products;
}

const TradingProductDef* TradingModule::ProductOf(const TradingPoolProductDef& pooled) const {
    const TradingProductDef* product =
        _tradingProducts->Find(&TradingProductDef::ProductId, pooled.ProductId);
    // A product whose item is unknown counts as none, so callers may look up the item with At.
    return product && _itemsDict->Contains(product->ItemId) ? product : nullptr;
}

std::vector<const TradingPoolProductDef*> TradingModule::ChooseStock(const TraderDef& trader) {
    std::vector<const TradingPoolProductDef*> stock;
    std::vector<const TradingPoolProductDef*> candidates;
    for (const TradingPoolProductDef* product : PoolProductsOf(trader.TraderId))
        (product->AlwaysInPool ? stock : candidates).push_back(product);

    // Only products that are not always in the pool count towards this number: with 2 fixed ones
    // and a draw of 3, up to 5 are stocked.
    const int32_t wanted = DrawInclusive(trader.ProdutsAmountMin, trader.ProdutsAmountMax);
    // If all candidates are wanted, their weights do not matter and no picks are drawn, so even
    // one of weight 0 gets in.
    if (wanted >= std::ssize(candidates)) {
        stock.insert(stock.end(), candidates.begin(), candidates.end());
        return stock;
    }

    for (int32_t picked = 0; picked < wanted; ++picked) {
        // Rebuilt for each pick, since the positions must match the shrinking list. With weights 1
        // and 3, a value of 0.5 picks the second, and the next pick has only the first to choose
        // from.
        std::vector<Decimal> weights;
        for (const TradingPoolProductDef* candidate : candidates)
            weights.push_back(Decimal(candidate->Weight));
        const int32_t index =
            ConcreteSharedLogic::RandomUtils::GetRandomIndex(weights, _randomModule->Random());
        // Happens, for example, when only candidates of weight 0 are left. The stock is then
        // smaller than the number drawn.
        if (index < 0)
            break;
        stock.push_back(candidates[index]);
        candidates.erase(candidates.begin() + index);
    }
    return stock;
}

void TradingModule::GenerateProduct(const TradingPoolProductDef& def, const std::string& traderId,
                                    int32_t slotIndex) {
    // Drawn even for a product that gets no slot, so that it does not shift the numbers of the others.
    const int32_t amount = DrawInclusive(def.AmountMin, def.AmountMax);
    // A product that cannot be resolved leaves its slot empty, and AddItem ignores an index past
    // the capacity.
    if (const TradingProductDef* product = ProductOf(def))
        _storageModule->AddItem(product->ItemId, amount, _itemsDict->At(product->ItemId).Durability, traderId,
                                slotIndex);
}

int32_t TradingModule::DrawInclusive(int32_t min, int32_t max) {
    // From 2 to 5 there are 5 - 2 + 1 = 4 values, and the number drawn is added to 2. The sums are
    // in 64 bits, so that limits far apart do not overflow.
    return LimitToInt32(int64_t{min} + _randomModule->RandomInt(LimitToInt32(int64_t{max} - min + 1)));
}

TradingModule::Price TradingModule::SellPrice(const std::string& itemId, const std::string& traderId,
                                              int32_t amount) const {
    const ItemDef* item = _itemsDict->Find(itemId);
    if (!item)
        return std::nullopt;

    std::vector<Charge> charges;
    if (itemId == CurrencyId)
        return charges;

    const int64_t units = PricedUnits(*item, amount);
    // The price rows of the trader's own product come first. Without any, the item costs its
    // SellPrice in currency, so only the currency itself ends up with an empty price.
    if (const TradingProductDef* product = GetProductDef(itemId, traderId))
        for (const auto* part :
             _tradingProductPrices->Where(&TradingProductPriceDef::ProductId, product->ProductId))
            charges.push_back({part->PriceItemId, part->PriceItemCount * units});
    if (charges.empty())
        charges.push_back({std::string(CurrencyId), item->SellPrice * units});
    return charges;
}

TradingModule::Price TradingModule::BuyPrice(const std::string& itemId, const std::string& traderId,
                                             int32_t amount) const {
    const TraderDef* trader = _traders->Find(&TraderDef::TraderId, traderId);
    // Asked for a single unit, because the margin goes on the unit price and the amount is
    // multiplied in afterwards.
    Price price = SellPrice(itemId, traderId, 1);
    if (!trader || !price)
        return std::nullopt;

    // The margin is rounded for one unit, so ten cost exactly ten times as much.
    const int64_t units = PricedUnits(_itemsDict->At(itemId), amount);
    for (Charge& charge : *price)
        charge.Amount = WithMargin(charge.Amount, trader->Margin) * units;
    return price;
}

std::optional<std::vector<TradingPriceData>> TradingModule::Quote(const Price& price) {
    if (!price)
        return std::nullopt;
    std::vector<TradingPriceData> quoted;
    // An amount that does not fit in 32 bits is quoted as MaxInt32, but Exchange sees the full
    // amount and refuses it.
    for (const Charge& charge : *price)
        quoted.push_back({charge.ItemId, std::in_range<int32_t>(charge.Amount)
                                             ? static_cast<int32_t>(charge.Amount)
                                             : MaxInt32});
    return quoted;
}

void TradingModule::Trade(const std::string& sellerId, const std::string& buyerId, const ItemData& item,
                          int32_t amount, const Price& price) {
    // An empty slot or an unknown price ends the trade without an event. Past this point the
    // outcome is reported, and an amount of 0 or less counts as NotEnoughProducts.
    if (item.id.empty() || !price)
        return;
    const TradeStatus status =
        amount > 0 ? Exchange(sellerId, buyerId, item, amount, *price) : TradeStatus::NotEnoughProducts;
    OnTradeOperationFinished.Schedule(sellerId, buyerId, status);
}

TradingModule::TradeStatus TradingModule::Exchange(const std::string& sellerId, const std::string& buyerId,
                                                   const ItemData& item, int32_t amount,
                                                   const std::vector<Charge>& charges) {
    // All parts of the price are planned on one draft a side, lest two count on the same slot or coin.
    std::optional<StorageDraft> purse = _storageModule->Draft(buyerId);
    // The item was read from the seller's storage, so that storage exists and the till has a
    // value. The buyer's may be missing, hence the check on the purse below.
    std::optional<StorageDraft> till = _storageModule->Draft(sellerId);
    std::vector<Payment> payments;
    for (const Charge& charge : charges) {
        if (!purse || !std::in_range<int32_t>(charge.Amount))
            return TradeStatus::NotEnoughMoney;
        const auto count = static_cast<int32_t>(charge.Amount);
        Payment payment{_itemsDict->Find(charge.ItemId), purse->Spend(charge.ItemId, count), {}};
        if (!payment.Spending.Complete)
            return TradeStatus::NotEnoughMoney;
        if (payment.Item)
            payment.Storing = till->Store(charge.ItemId, count, StorageModule::GetStackLimit(*payment.Item));
        payments.push_back(std::move(payment));
    }
    // A price item without a definition was not planned for and fails here, which is why
    // payment.Item is not null further down. A shortage of money in any part has been reported
    // before this.
    if (!std::ranges::all_of(payments, [](const Payment& payment) { return payment.Storing.Complete; }))
        return TradeStatus::NoPlaceForPrice;

    // These plans see the storages as they are before payment. Slots that the trade itself would
    // free do not count as room, so a full storage can refuse a trade that would fit in the end.
    std::vector<StorageSlotData> goodsSpending;
    std::vector<StorageSlotData> goodsStoring;
    if (!_storageModule->CheckCanSpend(item.id, amount, sellerId, goodsSpending))
        return TradeStatus::NotEnoughProducts;
    if (!_storageModule->CheckCanStore(item.id, amount, buyerId, goodsStoring))
        return TradeStatus::NoPlaceForProduct;

    // Slots change from here on, so every reason to refuse has to be checked above this line.
    for (const Payment& payment : payments)
        Take(buyerId, payment.Spending.Steps);
    // The price arrives as good as new, while the goods bring the durability of the slot that was
    // traded.
    for (const Payment& payment : payments)
        Deliver(sellerId, payment.Storing.Steps, payment.Item->Id, payment.Item->Durability);
    Take(sellerId, goodsSpending);
    Deliver(buyerId, goodsStoring, item.id, item.durability);
    return TradeStatus::Success;
}

void TradingModule::Take(const std::string& storageId, const std::vector<StorageSlotData>& plan) {
    for (const StorageSlotData& step : plan)
        _storageModule->RemoveStack(step.count, storageId, step.index);
}

void TradingModule::Deliver(const std::string& storageId, const std::vector<StorageSlotData>& plan,
                            const std::string& itemId, int32_t durability) {
    for (const StorageSlotData& step : plan) {
        // Looked up anew at each step. If two parts of a price, 3 and 4, share an empty slot, the
        // first sets it up and the second adds to it, which makes 7.
        if (_storageModule->IsEmpty(storageId, step.index))
            _storageModule->AddItem(itemId, step.count, durability, storageId, step.index);
        else
            _storageModule->AddStack(step.count, storageId, step.index);
    }
}
