/*
 * Defines one plain data record for each command, with no behaviour of its own. Next to its data a
 * record has two static members: the name it is known by, and Fields, which hands the number, name
 * and member pointer of each argument to a function of the caller's and returns the results as a
 * tuple. Generic code can thus walk the arguments without knowing the record. SharedLogicCore
 * lists these types in its table and pairs those that the game executes with a module method.
 * Field numbers start at 1 and run without gaps, in the order of the members.
 */
#pragma once

#include "core/sharedlogic/definitions/DefEnums.h"
#include "rules/world/WorldState.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

// The arguments of every command, as they are saved and uploaded. A record is named after the module and
// the method that it calls, and lists that method's parameters in order. The name decides the command id,
// so it can never change.
namespace S {

// Shows the pattern that the records share: the name, the data with defaults, then Fields.
struct AnalyticsModule_SetRateUsPassed {
    // The text is the namespace, a dot and the name of the struct. It is a separate literal, so it
    // does not follow when the struct is renamed.
    static constexpr std::string_view TypeName = "S.AnalyticsModule_SetRateUsPassed";

    bool value = false;

    // The caller decides what `field` does and returns, so one list serves different uses. The
    // function is static and works with member pointers, so it needs no record to run on.
    static constexpr auto Fields(auto field) {
        using R = AnalyticsModule_SetRateUsPassed;
        // With a single element, the braces would copy a tuple returned by `field` instead of
        // nesting it, so `field` should return some other type.
        return std::tuple{field(1, "value", &R::value)};
    }
};

struct BreakableObjectsModule_BreakObject {
    static constexpr std::string_view TypeName = "S.BreakableObjectsModule_BreakObject";

    // Empty means that no id was given, which is not the same as an empty string. The record
    // checks neither case.
    std::optional<std::string> entityId;

    static constexpr auto Fields(auto field) {
        using R = BreakableObjectsModule_BreakObject;
        return std::tuple{field(1, "entityId", &R::entityId)};
    }
};

// Has the same shape as BreakObject, but its argument is called guid and not entityId. The name is
// passed on as text by Fields, so making the two alike would change what this record reports.
struct BreakableObjectsModule_RenewObject {
    static constexpr std::string_view TypeName = "S.BreakableObjectsModule_RenewObject";

    std::optional<std::string> guid;

    static constexpr auto Fields(auto field) {
        using R = BreakableObjectsModule_RenewObject;
        return std::tuple{field(1, "guid", &R::guid)};
    }
};

// Both arguments are optional strings, so the compiler cannot notice if the storage and the
// building are exchanged. Only their order and numbers keep them apart.
struct BuildingsModule_InvestAllAvailableResources {
    static constexpr std::string_view TypeName = "S.BuildingsModule_InvestAllAvailableResources";

    std::optional<std::string> storageId;
    std::optional<std::string> buildingGuid;

    static constexpr auto Fields(auto field) {
        using R = BuildingsModule_InvestAllAvailableResources;
        // The braces make the calls to `field` run from left to right, so number 1 is handled
        // before number 2. Parentheses would leave that order open.
        return std::tuple{field(1, "storageId", &R::storageId), field(2, "buildingGuid", &R::buildingGuid)};
    }
};

// Carries only the building; unlike InvestAllAvailableResources, it names no storage.
struct BuildingsModule_BuildBuilding {
    static constexpr std::string_view TypeName = "S.BuildingsModule_BuildBuilding";

    std::optional<std::string> buildingGuid;

    static constexpr auto Fields(auto field) {
        using R = BuildingsModule_BuildBuilding;
        return std::tuple{field(1, "buildingGuid", &R::buildingGuid)};
    }
};

// If the numbers of guid and newDefId were exchanged, data saved earlier could load with the two
// values swapped, and no type mismatch would show it.
struct BuildingsModule_ChangeBuildingDef {
    static constexpr std::string_view TypeName = "S.BuildingsModule_ChangeBuildingDef";

    std::optional<std::string> guid;
    std::optional<std::string> newDefId;

    static constexpr auto Fields(auto field) {
        using R = BuildingsModule_ChangeBuildingDef;
        return std::tuple{field(1, "guid", &R::guid), field(2, "newDefId", &R::newDefId)};
    }
};

// The spelling differs from that in the ExpirienceModule records. Both spellings belong to names
// that decide command ids, so tidying either one would produce a different id.
struct BuildingsModule_ConsumeExpririence {
    static constexpr std::string_view TypeName = "S.BuildingsModule_ConsumeExpririence";

    std::optional<std::string> buildingGuid;
    // Any 32-bit number fits here, negative ones included. The name does not promise a sign, so
    // the method that receives it cannot rely on one.
    int32_t increment = 0;

    static constexpr auto Fields(auto field) {
        using R = BuildingsModule_ConsumeExpririence;
        return std::tuple{field(1, "buildingGuid", &R::buildingGuid), field(2, "increment", &R::increment)};
    }
};

// The argument names a storage, although the method belongs to the equipment module. The spelling
// of the name is part of the command's identity here too.
struct EquipmentModule_RememberDefaultAquired {
    static constexpr std::string_view TypeName = "S.EquipmentModule_RememberDefaultAquired";

    std::optional<std::string> storageId;

    static constexpr auto Fields(auto field) {
        using R = EquipmentModule_RememberDefaultAquired;
        return std::tuple{field(1, "storageId", &R::storageId)};
    }
};

// AddLevel, RemoveLevel and SetLevel each carry a unit and one number. What is to be done with the
// number follows from the record type alone, so the type has to travel with the data, as the
// command id does.
struct ExpirienceModule_AddLevel {
    static constexpr std::string_view TypeName = "S.ExpirienceModule_AddLevel";

    std::optional<std::string> unitId;
    int32_t increment = 0;

    static constexpr auto Fields(auto field) {
        using R = ExpirienceModule_AddLevel;
        return std::tuple{field(1, "unitId", &R::unitId), field(2, "increment", &R::increment)};
    }
};

// The number is called decrement here and increment in AddLevel, yet it is field 2 in both. Code
// that goes by number sees the same layout, and code that goes by name does not.
struct ExpirienceModule_RemoveLevel {
    static constexpr std::string_view TypeName = "S.ExpirienceModule_RemoveLevel";

    std::optional<std::string> unitId;
    int32_t decrement = 0;

    static constexpr auto Fields(auto field) {
        using R = ExpirienceModule_RemoveLevel;
        return std::tuple{field(1, "unitId", &R::unitId), field(2, "decrement", &R::decrement)};
    }
};

struct ExpirienceModule_SetLevel {
    static constexpr std::string_view TypeName = "S.ExpirienceModule_SetLevel";

    std::optional<std::string> unitId;
    // This is not optional, so a record that was never filled in reads as a request for level 0
    // and not as one without a value.
    int32_t value = 0;

    static constexpr auto Fields(auto field) {
        using R = ExpirienceModule_SetLevel;
        return std::tuple{field(1, "unitId", &R::unitId), field(2, "value", &R::value)};
    }
};

// Laid out like AddLevel, down to the field names. Pairing this record with the AddLevel method by
// mistake would still compile, because the parameters have the same types.
struct ExpirienceModule_AddExpirience {
    static constexpr std::string_view TypeName = "S.ExpirienceModule_AddExpirience";

    std::optional<std::string> unitId;
    int32_t increment = 0;

    static constexpr auto Fields(auto field) {
        using R = ExpirienceModule_AddExpirience;
        return std::tuple{field(1, "unitId", &R::unitId), field(2, "increment", &R::increment)};
    }
};

// The counterpart of AddExpirience, as RemoveLevel is of AddLevel.
struct ExpirienceModule_RemoveExpirience {
    static constexpr std::string_view TypeName = "S.ExpirienceModule_RemoveExpirience";

    std::optional<std::string> unitId;
    int32_t decrement = 0;

    static constexpr auto Fields(auto field) {
        using R = ExpirienceModule_RemoveExpirience;
        return std::tuple{field(1, "unitId", &R::unitId), field(2, "decrement", &R::decrement)};
    }
};

// Carries the new figure itself, not a difference, so a command that is run twice asks for the
// same result both times.
struct ExpirienceModule_SetExpirience {
    static constexpr std::string_view TypeName = "S.ExpirienceModule_SetExpirience";

    std::optional<std::string> unitId;
    int32_t value = 0;

    static constexpr auto Fields(auto field) {
        using R = ExpirienceModule_SetExpirience;
        return std::tuple{field(1, "unitId", &R::unitId), field(2, "value", &R::value)};
    }
};

// Has the same fields as AddExpirience but is bound to a method of its own, so the two cannot
// stand in for each other. The buildings module has a similar command, whose first argument is a
// building and not a unit.
struct ExpirienceModule_ConsumeExpirience {
    static constexpr std::string_view TypeName = "S.ExpirienceModule_ConsumeExpirience";

    std::optional<std::string> unitId;
    int32_t increment = 0;

    static constexpr auto Fields(auto field) {
        using R = ExpirienceModule_ConsumeExpirience;
        return std::tuple{field(1, "unitId", &R::unitId), field(2, "increment", &R::increment)};
    }
};

// Concerns the unit's points as a whole, so no attribute is named. The records further down that
// do name one have it as field 2, where this one has its number.
struct ExpirienceModule_AddAttributePoints {
    static constexpr std::string_view TypeName = "S.ExpirienceModule_AddAttributePoints";

    std::optional<std::string> unitId;
    int32_t increment = 0;

    static constexpr auto Fields(auto field) {
        using R = ExpirienceModule_AddAttributePoints;
        return std::tuple{field(1, "unitId", &R::unitId), field(2, "increment", &R::increment)};
    }
};

// As in RemoveLevel, the amount is called decrement and is field 2.
struct ExpirienceModule_RemoveAttributePoints {
    static constexpr std::string_view TypeName = "S.ExpirienceModule_RemoveAttributePoints";

    std::optional<std::string> unitId;
    int32_t decrement = 0;

    static constexpr auto Fields(auto field) {
        using R = ExpirienceModule_RemoveAttributePoints;
        return std::tuple{field(1, "unitId", &R::unitId), field(2, "decrement", &R::decrement)};
    }
};

// Like SetLevel, an untouched record carries 0, which is a value and not the lack of one.
struct ExpirienceModule_SetAttributePoints {
    static constexpr std::string_view TypeName = "S.ExpirienceModule_SetAttributePoints";

    std::optional<std::string> unitId;
    int32_t value = 0;

    static constexpr auto Fields(auto field) {
        using R = ExpirienceModule_SetAttributePoints;
        return std::tuple{field(1, "unitId", &R::unitId), field(2, "value", &R::value)};
    }
};

// The attribute stands between the unit and the amount, which makes the amount field 3. In
// AddAttributePoints the amount is field 2, so data of one record does not fit the other.
struct ExpirienceModule_AddAttribute {
    static constexpr std::string_view TypeName = "S.ExpirienceModule_AddAttribute";

    std::optional<std::string> unitId;
    // A default has to be some attribute, so a record in which this was never set looks just like
    // one that names Vitality.
    UnitAttributes attribute = UnitAttributes::Vitality;
    int32_t increment = 0;

    static constexpr auto Fields(auto field) {
        using R = ExpirienceModule_AddAttribute;
        return std::tuple{field(1, "unitId", &R::unitId), field(2, "attribute", &R::attribute),
                          field(3, "increment", &R::increment)};
    }
};

// Matches AddAttribute field by field, except that the third is called decrement.
struct ExpirienceModule_RemoveAttribute {
    static constexpr std::string_view TypeName = "S.ExpirienceModule_RemoveAttribute";

    std::optional<std::string> unitId;
    UnitAttributes attribute = UnitAttributes::Vitality;
    int32_t decrement = 0;

    static constexpr auto Fields(auto field) {
        using R = ExpirienceModule_RemoveAttribute;
        return std::tuple{field(1, "unitId", &R::unitId), field(2, "attribute", &R::attribute),
                          field(3, "decrement", &R::decrement)};
    }
};

// The third field is the new value of the attribute, again with 0 as its default.
struct ExpirienceModule_SetAttribute {
    static constexpr std::string_view TypeName = "S.ExpirienceModule_SetAttribute";

    std::optional<std::string> unitId;
    UnitAttributes attribute = UnitAttributes::Vitality;
    int32_t value = 0;

    static constexpr auto Fields(auto field) {
        using R = ExpirienceModule_SetAttribute;
        return std::tuple{field(1, "unitId", &R::unitId), field(2, "attribute", &R::attribute),
                          field(3, "value", &R::value)};
    }
};

// The record names a unit, an attribute and a number of points, but no price or resulting value.
// Those are for the method to work out from the state.
struct ExpirienceModule_SpendAttributePoints {
    static constexpr std::string_view TypeName = "S.ExpirienceModule_SpendAttributePoints";

    std::optional<std::string> unitId;
    UnitAttributes attribute = UnitAttributes::Vitality;
    int32_t points = 0;

    static constexpr auto Fields(auto field) {
        using R = ExpirienceModule_SpendAttributePoints;
        return std::tuple{field(1, "unitId", &R::unitId), field(2, "attribute", &R::attribute),
                          field(3, "points", &R::points)};
    }
};

// Names the destination only. Where the player is coming from is not part of the command.
struct PlayerModule_GoToLocation {
    static constexpr std::string_view TypeName = "S.PlayerModule_GoToLocation";

    std::optional<std::string> locationId;

    static constexpr auto Fields(auto field) {
        using R = PlayerModule_GoToLocation;
        return std::tuple{field(1, "locationId", &R::locationId)};
    }
};

// The capacity is a signed number with no limits set here, so 0 and negative values can reach the
// method.
struct StorageModule_CreateStorage {
    static constexpr std::string_view TypeName = "S.StorageModule_CreateStorage";

    std::optional<std::string> storageId;
    int32_t capacity = 0;

    static constexpr auto Fields(auto field) {
        using R = StorageModule_CreateStorage;
        return std::tuple{field(1, "storageId", &R::storageId), field(2, "capacity", &R::capacity)};
    }
};

// Has the same two fields as CreateStorage; the record type alone says whether a storage is to be
// created or altered.
struct StorageModule_AlternateStorage {
    static constexpr std::string_view TypeName = "S.StorageModule_AlternateStorage";

    std::optional<std::string> storageId;
    int32_t capacity = 0;

    static constexpr auto Fields(auto field) {
        using R = StorageModule_AlternateStorage;
        return std::tuple{field(1, "storageId", &R::storageId), field(2, "capacity", &R::capacity)};
    }
};

// Needs no capacity, since the id is enough to say which storage is meant.
struct StorageModule_DropStorage {
    static constexpr std::string_view TypeName = "S.StorageModule_DropStorage";

    std::optional<std::string> storageId;

    static constexpr auto Fields(auto field) {
        using R = StorageModule_DropStorage;
        return std::tuple{field(1, "storageId", &R::storageId)};
    }
};

// The storage comes fourth here, after the item's own data, whereas it is first in CreateStorage.
// For a stack of 10 with durability 0 in slot 3, field 2 is 10, field 3 is 0 and field 5 is 3.
struct StorageModule_AddItem {
    static constexpr std::string_view TypeName = "S.StorageModule_AddItem";

    std::optional<std::string> itemId;
    // Three of the five arguments are plain numbers, so exchanging two of them would compile. Take
    // care to keep the order of stack, durability and slot.
    int32_t stack = 0;
    int32_t durability = 0;
    std::optional<std::string> storageId;
    int32_t slotIndex = 0;

    static constexpr auto Fields(auto field) {
        using R = StorageModule_AddItem;
        return std::tuple{field(1, "itemId", &R::itemId), field(2, "stack", &R::stack),
                          field(3, "durability", &R::durability), field(4, "storageId", &R::storageId),
                          field(5, "slotIndex", &R::slotIndex)};
    }
};

// Repeats the layout of AddItem exactly. They remain two types because each has its own name, and
// so its own id and method.
struct StorageModule_Insert {
    static constexpr std::string_view TypeName = "S.StorageModule_Insert";

    std::optional<std::string> itemId;
    int32_t stack = 0;
    int32_t durability = 0;
    std::optional<std::string> storageId;
    int32_t slotIndex = 0;

    static constexpr auto Fields(auto field) {
        using R = StorageModule_Insert;
        return std::tuple{field(1, "itemId", &R::itemId), field(2, "stack", &R::stack),
                          field(3, "durability", &R::durability), field(4, "storageId", &R::storageId),
                          field(5, "slotIndex", &R::slotIndex)};
    }
};

// A slot is addressed by a storage and an index within it. The other commands on a single slot use
// the same pair, though not always under the same numbers.
struct StorageModule_Clear {
    static constexpr std::string_view TypeName = "S.StorageModule_Clear";

    std::optional<std::string> storageId;
    // The default is an ordinary index, so a slot that was never set cannot be told from slot 0.
    int32_t slotIndex = 0;

    static constexpr auto Fields(auto field) {
        using R = StorageModule_Clear;
        return std::tuple{field(1, "storageId", &R::storageId), field(2, "slotIndex", &R::slotIndex)};
    }
};

// The amount comes first and the slot address after it, so storageId is field 2 here but field 1
// in Clear. For 5 more in slot 2, field 1 is 5 and field 3 is 2.
struct StorageModule_AddStack {
    static constexpr std::string_view TypeName = "S.StorageModule_AddStack";

    int32_t increment = 0;
    std::optional<std::string> storageId;
    int32_t slotIndex = 0;

    static constexpr auto Fields(auto field) {
        using R = StorageModule_AddStack;
        return std::tuple{field(1, "increment", &R::increment), field(2, "storageId", &R::storageId),
                          field(3, "slotIndex", &R::slotIndex)};
    }
};

// Mirrors AddStack, with decrement as field 1.
struct StorageModule_RemoveStack {
    static constexpr std::string_view TypeName = "S.StorageModule_RemoveStack";

    int32_t decrement = 0;
    std::optional<std::string> storageId;
    int32_t slotIndex = 0;

    static constexpr auto Fields(auto field) {
        using R = StorageModule_RemoveStack;
        return std::tuple{field(1, "decrement", &R::decrement), field(2, "storageId", &R::storageId),
                          field(3, "slotIndex", &R::slotIndex)};
    }
};

// The same layout as AddStack, this time for durability. The two differ in the method they call,
// not in their data.
struct StorageModule_AddDurability {
    static constexpr std::string_view TypeName = "S.StorageModule_AddDurability";

    int32_t increment = 0;
    std::optional<std::string> storageId;
    int32_t slotIndex = 0;

    static constexpr auto Fields(auto field) {
        using R = StorageModule_AddDurability;
        return std::tuple{field(1, "increment", &R::increment), field(2, "storageId", &R::storageId),
                          field(3, "slotIndex", &R::slotIndex)};
    }
};

// Mirrors AddDurability in the way that RemoveStack mirrors AddStack.
struct StorageModule_RemoveDurability {
    static constexpr std::string_view TypeName = "S.StorageModule_RemoveDurability";

    int32_t decrement = 0;
    std::optional<std::string> storageId;
    int32_t slotIndex = 0;

    static constexpr auto Fields(auto field) {
        using R = StorageModule_RemoveDurability;
        return std::tuple{field(1, "decrement", &R::decrement), field(2, "storageId", &R::storageId),
                          field(3, "slotIndex", &R::slotIndex)};
    }
};

// One storage id serves both ends, so this record can only describe a move within a single
// storage.
struct StorageModule_TransferInternal {
    static constexpr std::string_view TypeName = "S.StorageModule_TransferInternal";

    std::optional<std::string> storageId;
    // Both indexes have the same type and default. Exchanging them would compile and reverse the
    // direction of the move.
    int32_t fromIndex = 0;
    int32_t toIndex = 0;

    static constexpr auto Fields(auto field) {
        using R = StorageModule_TransferInternal;
        return std::tuple{field(1, "storageId", &R::storageId), field(2, "fromIndex", &R::fromIndex),
                          field(3, "toIndex", &R::toIndex)};
    }
};

// Each end has its own storage and index, the source before the target. This makes toIndex field
// 4, while it is field 3 in TransferInternal.
struct StorageModule_TransferExternal {
    static constexpr std::string_view TypeName = "S.StorageModule_TransferExternal";

    std::optional<std::string> fromStorageId;
    int32_t fromIndex = 0;
    std::optional<std::string> toStorageId;
    int32_t toIndex = 0;

    static constexpr auto Fields(auto field) {
        using R = StorageModule_TransferExternal;
        return std::tuple{field(1, "fromStorageId", &R::fromStorageId), field(2, "fromIndex", &R::fromIndex),
                          field(3, "toStorageId", &R::toStorageId), field(4, "toIndex", &R::toIndex)};
    }
};

// The command has no arguments, so it does not say which level is meant; the method has to find
// that in the state.
struct TowerDefenseModule_CompleteSubLevel {
    static constexpr std::string_view TypeName = "S.TowerDefenseModule_CompleteSubLevel";

    // The parameter stays, unnamed and unused, so that generic code can call Fields in the same
    // way on a record without arguments. The empty tuple then gives it nothing to walk.
    static constexpr auto Fields(auto) { return std::tuple{}; }
};

// Holds as little as CompleteSubLevel does, so success and failure are told apart by the type
// only.
struct TowerDefenseModule_FailSubLevel {
    static constexpr std::string_view TypeName = "S.TowerDefenseModule_FailSubLevel";

    static constexpr auto Fields(auto) { return std::tuple{}; }
};

struct TradingModule_TryRefreshTraderProducts {
    static constexpr std::string_view TypeName = "S.TradingModule_TryRefreshTraderProducts";

    std::optional<std::string> traderId;
    // Off by default, so a refresh is forced only when the command says so.
    bool forceRefresh = false;

    static constexpr auto Fields(auto field) {
        using R = TradingModule_TryRefreshTraderProducts;
        return std::tuple{field(1, "traderId", &R::traderId), field(2, "forceRefresh", &R::forceRefresh)};
    }
};

// Names both sides of the deal, the trader and the player's inventory storage, and then one slot
// and an amount. There is no price here, so a command cannot dictate one.
struct TradingModule_BuyProduct {
    static constexpr std::string_view TypeName = "S.TradingModule_BuyProduct";

    std::optional<std::string> traderId;
    std::optional<std::string> inventoryStorageId;
    int32_t slotIndex = 0;
    int32_t amount = 0;

    static constexpr auto Fields(auto field) {
        using R = TradingModule_BuyProduct;
        return std::tuple{field(1, "traderId", &R::traderId),
                          field(2, "inventoryStorageId", &R::inventoryStorageId),
                          field(3, "slotIndex", &R::slotIndex), field(4, "amount", &R::amount)};
    }
};

// Has the same fields and numbers as BuyProduct. The direction of the trade follows from the
// record type and from nothing in the data.
struct TradingModule_SellProduct {
    static constexpr std::string_view TypeName = "S.TradingModule_SellProduct";

    std::optional<std::string> traderId;
    std::optional<std::string> inventoryStorageId;
    int32_t slotIndex = 0;
    int32_t amount = 0;

    static constexpr auto Fields(auto field) {
        using R = TradingModule_SellProduct;
        return std::tuple{field(1, "traderId", &R::traderId),
                          field(2, "inventoryStorageId", &R::inventoryStorageId),
                          field(3, "slotIndex", &R::slotIndex), field(4, "amount", &R::amount)};
    }
};

struct WorldModule_InitializeLocation {
    static constexpr std::string_view TypeName = "S.WorldModule_InitializeLocation";

    // A whole state record travels as the argument, not just an id. A change to the fields of
    // LocationState therefore changes this command's data as well.
    std::optional<LocationState> location;

    static constexpr auto Fields(auto field) {
        using R = WorldModule_InitializeLocation;
        return std::tuple{field(1, "location", &R::location)};
    }
};

// The server knows the records below, but no module of this game executes them.

struct MoneyModule_CheckBalance {
    // Still needs its exact name, because the type table lists it and the name is what identifies
    // it.
    static constexpr std::string_view TypeName = "S.MoneyModule_CheckBalance";

    static constexpr auto Fields(auto) { return std::tuple{}; }
};

// Keeps its argument although nothing here acts on it, so that the contents can still be decoded
// and shown.
struct MoneyModule_BuyMoneyPacket {
    static constexpr std::string_view TypeName = "S.MoneyModule_BuyMoneyPacket";

    std::optional<std::string> packetId;

    static constexpr auto Fields(auto field) {
        using R = MoneyModule_BuyMoneyPacket;
        return std::tuple{field(1, "packetId", &R::packetId)};
    }
};

// Its module name does not occur in the core's list of modules, so it could not be given a method
// without adding one there.
struct MyTestModuleLogic_IncrementMoney {
    static constexpr std::string_view TypeName = "S.MyTestModuleLogic_IncrementMoney";

    static constexpr auto Fields(auto) { return std::tuple{}; }
};

struct MyTestModuleLogic_AnotherTestCommand {
    static constexpr std::string_view TypeName = "S.MyTestModuleLogic_AnotherTestCommand";

    static constexpr auto Fields(auto) { return std::tuple{}; }
};

// Unlike the two test records before it, this one carries an argument.
struct MyTestModuleLogic_AddByDefinition {
    static constexpr std::string_view TypeName = "S.MyTestModuleLogic_AddByDefinition";

    std::optional<std::string> id;

    static constexpr auto Fields(auto field) {
        using R = MyTestModuleLogic_AddByDefinition;
        return std::tuple{field(1, "id", &R::id)};
    }
};

// Shares its single field with SetPropertyAsOwned, so only the type separates buying from marking
// as owned.
struct PropertyModule_BuyProperty {
    static constexpr std::string_view TypeName = "S.PropertyModule_BuyProperty";

    std::optional<std::string> propertyId;

    static constexpr auto Fields(auto field) {
        using R = PropertyModule_BuyProperty;
        return std::tuple{field(1, "propertyId", &R::propertyId)};
    }
};

struct PropertyModule_SetPropertyAsOwned {
    static constexpr std::string_view TypeName = "S.PropertyModule_SetPropertyAsOwned";

    std::optional<std::string> propertyId;

    static constexpr auto Fields(auto field) {
        using R = PropertyModule_SetPropertyAsOwned;
        return std::tuple{field(1, "propertyId", &R::propertyId)};
    }
};

// The argument is called id here, not propertyId as in the two records above; both are field 1.
struct PropertyModule_SetSpotted {
    static constexpr std::string_view TypeName = "S.PropertyModule_SetSpotted";

    std::optional<std::string> id;

    static constexpr auto Fields(auto field) {
        using R = PropertyModule_SetSpotted;
        return std::tuple{field(1, "id", &R::id)};
    }
};

// RandomModule is one of the core's modules, but this command is listed without a method and so is
// not executed.
struct RandomModule_Random {
    static constexpr std::string_view TypeName = "S.RandomModule_Random";

    static constexpr auto Fields(auto) { return std::tuple{}; }
};

} // namespace S
