#pragma once

#include "core/sharedlogic/definitions/AttackDefs.h"
#include "core/sharedlogic/definitions/BuildingDefs.h"
#include "core/sharedlogic/definitions/DefTable.h"
#include "core/sharedlogic/definitions/ItemDefs.h"
#include "core/sharedlogic/definitions/LootDefs.h"
#include "core/sharedlogic/definitions/TowerDefenseDefs.h"
#include "core/sharedlogic/definitions/TradingDefs.h"
#include "core/sharedlogic/definitions/TraitDefs.h"
#include "core/sharedlogic/definitions/UnitDefs.h"

#include <map>
#include <memory>

class Container;

// The JSON text of some pages, by page name.
using DefinitionPages = std::map<std::string, std::string, std::less<>>;

// Game data as those see it who load and update it.
class IGameDefinitions {
public:
    virtual std::vector<std::string_view> PageNames() const = 0;

    // Replaces the tables of the given pages and ignores unknown ones. If any page is malformed, repeats
    // an id, or is empty although the rules need it, this throws and nothing changes.
    virtual void ReplacePages(const DefinitionPages& pages) = 0;

    // Rebuilds the maps from their tables. Throws if an id repeats.
    virtual void OnAfterDeserialize() = 0;

protected:
    ~IGameDefinitions() = default;
};

// All the data of the game: a table for each page, and maps by id for ten of them. Tables, maps and rows
// keep their addresses through every update.
class Definitions final : public IGameDefinitions {
public:
    // Makes each table and map resolvable by its type, with no name and under the name of its page.
    static void RegisterTables(const std::shared_ptr<Definitions>& definitions, Container& container);

    std::vector<std::string_view> PageNames() const override;
    void ReplacePages(const DefinitionPages& pages) override;
    void OnAfterDeserialize() override;

    // The member names of the tables whose rows differ between the two.
    std::vector<std::string_view> DifferingTables(const Definitions& other) const;

    DefTable<HeroDef> HeroDefs;
    DefTable<HeroLevelingDef> HeroLevelingDefs;
    DefTable<UnitDef> UnitDefs;
    DefDict<UnitDef> UnitDefDict;
    DefTable<UnitAttributeDef> UnitAttributeDefs;
    DefTable<UnitAttackDef> UnitAttackDefs;
    DefTable<MeleeAttackDef> MeleeAttackDefs;
    DefTable<RangeAttackDef> RangeAttackDefs;
    DefTable<UnitSkillDef> UnitSkillDefs;
    DefTable<ActiveSkillDef> ActiveSkillDefs;
    DefTable<PassiveSkillDef> PassiveSkillDefs;
    DefTable<SkillMetaDef> SkillMetaDefs;
    DefTable<LootDef> LootDefs;
    DefTable<LootMapDef> LootMapDefs;
    DefDict<LootMapDef> LootMapDefDict;
    DefTable<UnitLootDef> UnitLootDefs;
    DefTable<BreakableLootDef> BreakableLootDefs;
    DefTable<BreakableObjectDef> BreakableObjectDefs;
    DefDict<BreakableObjectDef> BreakableObjectDefDict;
    DefTable<HarvestDef> HarvestDefs;
    DefTable<BuildingDef> BuildingDefs;
    DefDict<BuildingDef> BuildingDefDict;
    DefTable<BuildingLevelingDef> BuildingLevelingDefs;
    DefTable<BuildingCostDef> BuildingCostDefs;
    DefTable<BuildingLockerDef> BuildingLockerDefs;
    DefTable<ItemDef> ItemDefs;
    DefDict<ItemDef> ItemDefDict;
    DefTable<ItemPerkDef> ItemPerkDefs;
    DefTable<PerkMetaDef> PerkMetaDefs;
    DefTable<ActivePerkDef> ActivePerkDefs;
    DefDict<ActivePerkDef> ActivePerkDefDict;
    DefTable<PassivePerkDef> PassivePerkDefs;
    DefDict<PassivePerkDef> PassivePerkDefDict;
    DefTable<PerkVfxDef> PerkVfxDefs;
    DefTable<EqpSlotDef> EqpSlotDefs;
    DefDict<EqpSlotDef> EqpSlotDefDict;
    DefTable<EqpItemDef> EqpItemDefs;
    DefTable<EqpWeaponDef> EqpWeaponDefs;
    DefTable<EqpArmorDef> EqpArmorDefs;
    DefTable<EqpToolDef> EqpToolDefs;
    DefTable<EqpDefaultDef> EqpDefaultDefs;
    DefTable<TDWaveDef> TDWaveDefs;
    DefTable<TDLevelDef> TDLevelDefs;
    DefTable<RefineryDef> RefineryDefs;
    DefDict<RefineryDef> RefineryDefDict;
    DefTable<ShopDef> ShopDefs;
    DefDict<ShopDef> ShopDefDict;
    DefTable<ShopItemDef> ShopItemDefs;
    DefTable<ShopPriceDef> ShopPriceDefs;
    DefTable<TraderDef> TraderDefs;
    DefTable<TraderPoolDef> TraderPoolDefs;
    DefTable<TradingProductDef> TradingProductDefs;
    DefTable<TradingPoolProductDef> TradingPoolProductDefs;
    DefTable<TradingProductPriceDef> TradingProductPriceDefs;
};
