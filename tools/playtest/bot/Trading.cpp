/*
 * Sends the hero to built shops that have a trader, and picks the deals to make there. Each visit
 * opens the dialog, sells junk until no sale can be made, then buys until nothing wanted can be
 * paid for. Every deal is chosen from the rules and the storages as they stand at that moment,
 * then carried out through the screen by dragging, setting the slider and confirming. Nothing is
 * remembered between deals, so the loops end only because each trade changes what the next choice
 * sees.
 */
#include "playtest/bot/Trading.h"

#include "core/di/ContainerHolder.h"
#include "core/sharedlogic/definitions/Definitions.h"
#include "engine/canvas/UiRect.h"
#include "engine/canvas/controls/Slider.h"
#include "playtest/bot/Belongings.h"
#include "playtest/bot/Camp.h"
#include "playtest/bot/Hands.h"
#include "playtest/bot/Planning.h"
#include "playtest/bot/Slots.h"
#include "playtest/bot/Working.h"
#include "rules/storage/StorageModule.h"
#include "rules/trading/TradingModule.h"
#include "screens/storage/StorageItemWidget.h"
#include "screens/trading/TradingDialog.h"
#include "ui/gui/Gui.h"
#include "units/items/TraderManager.h"
#include "world/buildings/BuildingEntity.h"
#include "world/buildings/BuildingsService.h"

#include <algorithm>

namespace {

constexpr double SecondsBetweenVisits = 170;
constexpr double OpeningTime = 0.7;
// With fewer coins than this no visit is offered, even if there is junk to sell.
constexpr int CoinsWorthTheWalk = 30;
// Only gear is bought with the last of these.
constexpr int Savings = 120;
constexpr int FoodToCarry = 5;
constexpr int HornsToCarry = 2;

// The slot counts within the storage that the item leaves: the bag for a sale, the trader's stock
// for a purchase.
struct Deal {
    int Slot = 0;
    int Amount = 0;
};

int Coins() {
    return Belongings::CountInBag(std::string(TradingModule::CurrencyId));
}

// How many of the item the hero would like to add to what he has.
int Wanted(const std::string& itemId) {
    const std::optional<EqpSlotTypes> slot = Belongings::SlotFor(itemId);
    // What fits no equipment slot is wanted only as far as the building plans fall short of it.
    if (!slot)
        return Planning::Shortage(itemId);
    const int merit = Belongings::Merit(itemId);
    if (merit == 0)
        return 0;
    if (slot == EqpSlotTypes::Supplement)
        return FoodToCarry - Belongings::CountGear(*slot, merit);
    if (slot == EqpSlotTypes::Unit)
        return HornsToCarry - Belongings::CountGear(*slot, 1);

    const ItemData worn = Belongings::Worn(*slot);
    // Worn gear counts as wearing out below a third of its full durability: with 90 at most, 29
    // left gives 87 < 90 and asks for a spare, while 30 left does not. The result may be zero or
    // less, which ChoosePurchase takes as nothing to buy.
    const bool isWearingOut = !worn.id.empty() && 3 * worn.durability < Belongings::DefOf(worn.id).Durability;
    return 1 + isWearingOut - Belongings::CountGear(*slot, merit);
}

bool CanAfford(const std::string& traderId, const std::string& itemId, int amount) {
    // The savings are held back from the currency alone, and only for what is not gear. With 150
    // coins, a material may cost 30 but not 31, while gear may cost all 150.
    const int kept = Belongings::SlotFor(itemId) ? 0 : Savings;
    const auto price = Resolve<TradingModule>()->GetItemBuyPrice(itemId, traderId, amount);
    return price && std::ranges::all_of(*price, [kept](const TradingPriceData& part) {
               return part.Amount <= Belongings::CountInBag(part.ItemId) -
                                         (part.ItemId == TradingModule::CurrencyId ? kept : 0);
           });
}

// Junk is kept for another day when the trader has run out of coins or of room.
std::optional<Deal> ChooseSale(const std::string& traderId) {
    const std::optional<int> slot = Belongings::FindJunk();
    if (!slot)
        return std::nullopt;
    const auto storages = Resolve<StorageModule>();
    const ItemData junk = storages->GetData(Belongings::BagId(), *slot);
    const auto price = Resolve<TradingModule>()->GetItemSellPrice(junk.id, traderId, junk.stack);
    // Every part of the price must be both within the trader's means and storable in the bag.
    const auto canPay = [&](const TradingPriceData& part) {
        return storages->CheckCanSpend(part.ItemId, part.Amount, traderId) &&
               Belongings::HasRoomFor(part.ItemId);
    };
    // Filled in by the check as it looks for room; only its yes or no is used here.
    std::vector<StorageSlotData> shelves;
    if (!price || !std::ranges::all_of(*price, canPay) ||
        !storages->CheckCanStore(junk.id, junk.stack, traderId, shelves))
        return std::nullopt;
    return Deal{*slot, junk.stack};
}

// Weapons come first, then armour, then the rest; of each kind, the dearest.
std::optional<Deal> ChoosePurchase(const std::string& traderId) {
    const std::vector<ItemData> stock = Belongings::ContentsOf(traderId);
    std::optional<Deal> best;
    std::tuple<bool, bool, int> bestRank;
    for (int slot = 0; slot < std::ssize(stock); ++slot) {
        const std::string& itemId = stock[slot].id;
        if (itemId.empty() || !Belongings::HasRoomFor(itemId))
            continue;
        // Starts from what is wanted or in stock, whichever is less, and asks the price again for
        // each smaller amount until one can be paid. Zero means that this slot is passed over.
        int amount = std::min(Wanted(itemId), stock[slot].stack);
        while (amount > 0 && !CanAfford(traderId, itemId, amount))
            --amount;
        const std::optional<EqpSlotTypes> place = Belongings::SlotFor(itemId);
        // Tuples compare from the left, so a weapon of merit 1 beats armour of merit 50. The
        // comparison is strict, so among equals the earlier slot stays.
        const std::tuple rank{place == EqpSlotTypes::Weapon, place == EqpSlotTypes::Body,
                              Belongings::Merit(itemId)};
        if (amount > 0 && rank > bestRank) {
            best = {slot, amount};
            bestRank = rank;
        }
    }
    return best;
}

Routine Trade(Ref<SceneObject> dialog, std::string fromId, std::string toId, Deal deal) {
    co_await Slots::DragOnto(&Slots::Find(*dialog, fromId, deal.Slot), &Slots::ViewOf(*dialog, toId));
    // The slider is optional; without one the deal goes straight to confirmation. With a range of
    // 1 to 5, an amount of 3 gives a share of 0.5, a click on the middle of the track.
    if (const Slider* slider = dialog->GetComponentInChildren<Slider>()) {
        const Box track = slider->Object().FindDescendant("Track")->GetComponent<UiRect>()->ScreenArea();
        const float share =
            InverseLerp(slider->MinValue(), slider->MaxValue(), static_cast<float>(deal.Amount));
        co_await Hands::Click(track.PointAt({share, 0.5f}));
    }
    co_await Hands::ClickButton(*dialog, "Confirm");
}

// The id is taken by value, because the routine is kept in an errand and can outlast the call that
// made it.
Routine Visit(Ref<BuildingEntity> shop, std::string traderId) {
    const Ref<Gui> gui = Resolve<Gui>();
    // Walks up and clicks again for as long as the click has not opened the dialog.
    while (!gui->IsScreenActive<TradingDialog>()) {
        co_await Working::Approach(shop);
        co_await Hands::ClickButton(Camp::Markers());
    }
    co_await Seconds(OpeningTime);

    const Ref<SceneObject> dialog = &gui->Get<TradingDialog>()->Object();
    const std::string bagId = Belongings::BagId();
    // Sales come first, so that the coins they bring can be spent in the same visit.
    while (const std::optional<Deal> sale = ChooseSale(traderId))
        co_await Trade(dialog, bagId, traderId, *sale);
    while (const std::optional<Deal> purchase = ChoosePurchase(traderId))
        co_await Trade(dialog, traderId, bagId, *purchase);
    co_await Hands::ClickButton(*dialog, "CloseButton");
}

} // namespace

void Trading::OfferVisits(Errands& errands) {
    if (Coins() < CoinsWorthTheWalk)
        return;
    for (const Ref<BuildingEntity>& shop : Resolve<BuildingsService>()->BuildingsList()) {
        const auto* trader = shop->Object().GetComponent<TraderManager>();
        if (trader && shop->Built())
            errands.push_back({"trade at the " + shop->DefId(), 45, Visit(shop, trader->StorageId()),
                               SecondsBetweenVisits});
    }
}
