/*
 * Bundles one read-only pointer for each page of definitions and tells an injector how to fill
 * them. Dependencies hands the injector's callable three things for each member: the member's
 * name, a pointer to it and the page it comes from. The page names are those under which
 * Definitions::RegisterTables puts the tables in the container. No rows are held here, and tables
 * are updated in place, so an injected pointer shows the new rows after ReplacePages.
 */
#pragma once

#include "core/sharedlogic/definitions/Definitions.h"

// Every page at once, for a tool that wants them all injected.
struct CommonModule {
    // Points to const, so a holder can search and walk the rows but not call Replace.
    // RegisterTables hands out pointers that share ownership of the whole Definitions, so one such
    // pointer keeps every table alive.
    std::shared_ptr<const DefTable<HeroDef>> heroes;
    // The rules need this page, so ReplacePages refuses an empty one. The table still starts out
    // empty until a first load.
    std::shared_ptr<const DefTable<HeroLevelingDef>> heroesLeveling;
    // Only the table is here. The map by id of the same page is registered as a type of its own,
    // DefDict<UnitDef>, and has to be asked for separately.
    std::shared_ptr<const DefTable<UnitDef>> units;
    std::shared_ptr<const DefTable<UnitAttributeDef>> unitsAttributes;
    // Comes from the page UnitsAttacks; the member and the page use different words.
    std::shared_ptr<const DefTable<UnitAttackDef>> unitsWeapons;
    std::shared_ptr<const DefTable<MeleeAttackDef>> meleeWeapons;
    std::shared_ptr<const DefTable<RangeAttackDef>> rangeWeapons;
    std::shared_ptr<const DefTable<UnitSkillDef>> unitsSkills;
    std::shared_ptr<const DefTable<ActiveSkillDef>> activeSkills;
    std::shared_ptr<const DefTable<PassiveSkillDef>> passiveSkills;
    std::shared_ptr<const DefTable<SkillMetaDef>> skillsMetas;
    std::shared_ptr<const DefTable<LootDef>> loot;
    std::shared_ptr<const DefTable<LootMapDef>> lootMaps;
    std::shared_ptr<const DefTable<UnitLootDef>> unitsLoot;
    std::shared_ptr<const DefTable<BreakableLootDef>> breakablesLoot;
    // Spelled with a capital, as are BuildingCosts, BuildingLockers and TradingProductPrices; the
    // first argument in Dependencies repeats each spelling exactly.
    std::shared_ptr<const DefTable<BreakableObjectDef>> BreakableObjects;
    std::shared_ptr<const DefTable<HarvestDef>> harvesting;
    std::shared_ptr<const DefTable<BuildingDef>> buildings;
    // As with heroesLeveling, an empty page is refused, and a page that is not given leaves the
    // old rows.
    std::shared_ptr<const DefTable<BuildingLevelingDef>> buildingsLeveling;
    std::shared_ptr<const DefTable<BuildingCostDef>> BuildingCosts;
    std::shared_ptr<const DefTable<BuildingLockerDef>> BuildingLockers;
    std::shared_ptr<const DefTable<ItemDef>> items;
    std::shared_ptr<const DefTable<ItemPerkDef>> itemsPerks;
    std::shared_ptr<const DefTable<PerkMetaDef>> perksMetas;
    std::shared_ptr<const DefTable<ActivePerkDef>> activePerks;
    std::shared_ptr<const DefTable<PassivePerkDef>> passivePerks;
    std::shared_ptr<const DefTable<PerkVfxDef>> perksVFXes;
    std::shared_ptr<const DefTable<EqpSlotDef>> eqpSlots;
    std::shared_ptr<const DefTable<EqpItemDef>> eqpItems;
    std::shared_ptr<const DefTable<EqpWeaponDef>> eqpWeapons;
    std::shared_ptr<const DefTable<EqpArmorDef>> eqpArmors;
    std::shared_ptr<const DefTable<EqpToolDef>> eqpTools;
    std::shared_ptr<const DefTable<EqpDefaultDef>> eqpDefault;
    std::shared_ptr<const DefTable<TDWaveDef>> tdWaves;
    // The third table that may not be replaced by an empty page; tdWaves may.
    std::shared_ptr<const DefTable<TDLevelDef>> tdLevels;
    std::shared_ptr<const DefTable<RefineryDef>> refineries;
    std::shared_ptr<const DefTable<ShopDef>> shops;
    std::shared_ptr<const DefTable<ShopItemDef>> shopsItems;
    std::shared_ptr<const DefTable<ShopPriceDef>> shopsPrices;
    std::shared_ptr<const DefTable<TraderDef>> traders;
    std::shared_ptr<const DefTable<TraderPoolDef>> tradersPools;
    std::shared_ptr<const DefTable<TradingProductDef>> tradingProducts;
    std::shared_ptr<const DefTable<TradingPoolProductDef>> tradingPoolProducts;
    std::shared_ptr<const DefTable<TradingProductPriceDef>> TradingProductPrices;

    // The callable must be generic, since each member pointer has a type of its own: no two tables
    // share a row type. What it returns is collected in the tuple in the order of the calls, and
    // the braces make those calls run from top to bottom.
    static constexpr auto Dependencies(auto field) {
        using S = CommonModule;
        // The third argument must match a name in the Pages list of Definitions.cpp letter for
        // letter. For unitsWeapons that is UnitsAttacks, the name RegisterTables gives to
        // DefTable<UnitAttackDef>. A member left out of this list is not announced to the
        // injector, and its pointer starts out null.
        return std::tuple{field("heroes", &S::heroes, "Heroes"),
                          field("heroesLeveling", &S::heroesLeveling, "HeroesLeveling"),
                          field("units", &S::units, "Units"),
                          field("unitsAttributes", &S::unitsAttributes, "UnitsAttributes"),
                          field("unitsWeapons", &S::unitsWeapons, "UnitsAttacks"),
                          field("meleeWeapons", &S::meleeWeapons, "MeleeAttacks"),
                          field("rangeWeapons", &S::rangeWeapons, "ProjectileAttacks"),
                          field("unitsSkills", &S::unitsSkills, "UnitsSkills"),
                          field("activeSkills", &S::activeSkills, "SkillsActive"),
                          field("passiveSkills", &S::passiveSkills, "SkillsPassive"),
                          field("skillsMetas", &S::skillsMetas, "SkillsMetas"),
                          field("loot", &S::loot, "Loot"),
                          field("lootMaps", &S::lootMaps, "LootMaps"),
                          field("unitsLoot", &S::unitsLoot, "UnitsLoot"),
                          field("breakablesLoot", &S::breakablesLoot, "BreakablesLoot"),
                          field("BreakableObjects", &S::BreakableObjects, "BreakableObjects"),
                          field("harvesting", &S::harvesting, "Harvesting"),
                          field("buildings", &S::buildings, "Buildings"),
                          field("buildingsLeveling", &S::buildingsLeveling, "BuildingsLeveling"),
                          field("BuildingCosts", &S::BuildingCosts, "BuildingsCost"),
                          field("BuildingLockers", &S::BuildingLockers, "BuildingsLockers"),
                          field("items", &S::items, "Items"),
                          field("itemsPerks", &S::itemsPerks, "ItemsPerks"),
                          field("perksMetas", &S::perksMetas, "PerksMetas"),
                          field("activePerks", &S::activePerks, "PerksActive"),
                          field("passivePerks", &S::passivePerks, "PerksPassive"),
                          field("perksVFXes", &S::perksVFXes, "PerksVFX"),
                          field("eqpSlots", &S::eqpSlots, "EqpSlots"),
                          field("eqpItems", &S::eqpItems, "EqpItems"),
                          field("eqpWeapons", &S::eqpWeapons, "EqpWeapon"),
                          field("eqpArmors", &S::eqpArmors, "EqpArmor"),
                          field("eqpTools", &S::eqpTools, "EqpTool"),
                          field("eqpDefault", &S::eqpDefault, "EqpDefault"),
                          field("tdWaves", &S::tdWaves, "TDWaves"),
                          field("tdLevels", &S::tdLevels, "TDLevels"),
                          field("refineries", &S::refineries, "Refineries"),
                          field("shops", &S::shops, "Shops"),
                          field("shopsItems", &S::shopsItems, "ShopsItems"),
                          field("shopsPrices", &S::shopsPrices, "ShopsPrices"),
                          field("traders", &S::traders, "Traders"),
                          field("tradersPools", &S::tradersPools, "TradersPools"),
                          field("tradingProducts", &S::tradingProducts, "TradingProducts"),
                          field("tradingPoolProducts", &S::tradingPoolProducts, "TradingPoolsProducts"),
                          field("TradingProductPrices", &S::TradingProductPrices, "TradingProductsPrices")};
    }
};
