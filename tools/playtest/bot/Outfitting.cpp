/*
 * Runs one visit to the inventory screen: open it, put on better gear, spend points, smash junk,
 * close it. The checks that decide whether a visit is offered are the same that drive its loops,
 * so the bag is opened only when there is work, and each loop ends once its check finds nothing
 * more. Changes are made by dragging items and clicking buttons, and the state is read again after
 * each.
 */
#include "playtest/bot/Outfitting.h"

#include "core/di/ContainerHolder.h"
#include "core/sharedlogic/definitions/Definitions.h"
#include "playtest/bot/Belongings.h"
#include "playtest/bot/Camp.h"
#include "playtest/bot/Hands.h"
#include "playtest/bot/Slots.h"
#include "rules/hero/ExpirienceModule.h"
#include "screens/inventory/InventoryScreen.h"
#include "screens/inventory/TrashBucket.h"
#include "screens/storage/StorageItemWidget.h"
#include "ui/gui/Gui.h"
#include "units/equipment/EquipmentManager.h"
#include "units/unit/GameUnit.h"

namespace {

constexpr int SlotsToKeepFree = 3;
constexpr double OpeningTime = 0.7;
// One round of four points, repeated: half go to strength, a quarter each to vitality and agility.
constexpr std::array Training{UnitAttributes::Strength, UnitAttributes::Vitality, UnitAttributes::Strength,
                              UnitAttributes::Agility};

// The slot of the bag whose item is the greatest gain over what the hero wears.
std::optional<int> FindBetterGear() {
    const std::vector<ItemData> bag = Belongings::ContentsOf(Belongings::BagId());
    std::optional<int> best;
    int greatestGain = 0;
    for (int slot = 0; slot < std::ssize(bag); ++slot) {
        const std::optional<EqpSlotTypes> place = Belongings::SlotFor(bag[slot].id);
        const int gain =
            place ? Belongings::Merit(bag[slot].id) - Belongings::Merit(Belongings::Worn(*place).id) : 0;
        // Starting from zero, this passes over gear that is merely as good, without which Dress
        // could swap two equals for ever. With merit 5 worn and 7 and 9 in the bag, the gains are
        // 2 and 4, and the second wins.
        if (gain > greatestGain) {
            best = slot;
            greatestGain = gain;
        }
    }
    return best;
}

std::optional<int> FindJunkToSmash() {
    return Belongings::FreeSlots() < SlotsToKeepFree ? Belongings::FindJunk() : std::nullopt;
}

bool HasPointsToSpend() {
    return Resolve<ExpirienceModule>()->GetAttributePoints(Camp::Hero().Id()) > 0;
}

// The place in the round comes from the sum of the hero's attributes, so nothing need be
// remembered between visits. A sum of 6 gives 6 % 4 = 2, the third entry, which is strength.
UnitAttributes NextAttribute() {
    size_t spent = 0;
    for (const UnitAttributes attribute : ExpirienceModule::AttributesList)
        spent += Resolve<ExpirienceModule>()->GetAttribute(Camp::Hero().Id(), attribute);
    return Training[spent % Training.size()];
}

Routine Equip(Ref<SceneObject> screen, int slot) {
    StorageItemWidget& item = Slots::Find(*screen, Belongings::BagId(), slot);
    const auto equipment = Resolve<EquipmentManager>();
    // Only for a slot that FindBetterGear has returned, since the item must have a place to be
    // worn.
    const int place = equipment->GetStorageSlotIndex(NameOf(*Belongings::SlotFor(item.ItemData().id)));
    return Slots::DragOnto(&item, &Slots::Find(*screen, equipment->StorageId(), place).Object());
}

// The coins go to the purse, or else to the slot that has come free.
Routine Smash(Ref<SceneObject> screen, int slot) {
    const Ref<StorageItemWidget> bucket =
        &Slots::Find(*screen, Resolve<TrashBucketManager>()->StorageId(), 0);
    co_await Slots::DragOnto(&Slots::Find(*screen, Belongings::BagId(), slot), &bucket->Object());
    co_await Hands::ClickButton(*screen, "Smash");

    // Read after the smashing, when the bucket holds the coins. If the junk lay in slot 7 and slot
    // 2 already has such coins, they go to 2, and otherwise to 7.
    const std::vector<ItemData> bag = Belongings::ContentsOf(Belongings::BagId());
    const auto purse = std::ranges::find(bag, bucket->ItemData().id, &ItemData::id);
    const int target = purse != bag.end() ? static_cast<int>(purse - bag.begin()) : slot;
    co_await Slots::DragOnto(bucket, &Slots::Find(*screen, Belongings::BagId(), target).Object());
}

Routine Dress() {
    Hands::Tap(Hands::BagKey);
    // The screen has to be up before it is looked for, and its widgets before they are dragged.
    co_await Seconds(OpeningTime);
    const Ref<SceneObject> screen = Resolve<Gui>()->Find("InventoryScreen");
    // Searched again after each swap, since the drag has changed both the bag and what is worn.
    while (const std::optional<int> slot = FindBetterGear())
        co_await Equip(screen, *slot);
    // If the button cannot be clicked yet, ClickButton waits a frame and this tries again, within
    // the errand's patience.
    while (HasPointsToSpend())
        co_await Hands::ClickButton(*screen, NameOf(NextAttribute()));
    while (const std::optional<int> slot = FindJunkToSmash())
        co_await Smash(screen, *slot);
    co_await Hands::ClickButton(*screen, "CloseButton");
}

bool CanRefill(EqpSlotTypes slot) {
    return Belongings::Worn(slot).id.empty() && Belongings::CountGear(slot, 1) > 0;
}

} // namespace

void Outfitting::OfferDressing(Errands& errands) {
    // No visit while the outcome of the night is on the screen. Rearming goes through here too and
    // waits likewise.
    if (Camp::IsDawn())
        return;
    if (FindBetterGear() || HasPointsToSpend() || FindJunkToSmash())
        errands.push_back({"look into the bag", 30, Dress()});
}

void Outfitting::OfferRearming(Errands& errands) {
    if (CanRefill(EqpSlotTypes::Weapon) || CanRefill(EqpSlotTypes::Supplement))
        OfferDressing(errands);
}
