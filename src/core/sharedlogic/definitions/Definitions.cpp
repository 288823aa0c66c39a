/*
 * Drives every table of definitions from one constant list of pages. Each entry hides the row type
 * behind four function pointers, so the methods of Definitions are plain loops over that list. An
 * update first reads and checks all the given pages, which leaves the tables alone, then moves the
 * new rows in and at last rebuilds the maps by id. Because of that order a bad page throws before
 * anything has changed.
 */
#include "core/sharedlogic/definitions/Definitions.h"

#include "core/di/Container.h"
#include "core/sharedlogic/definitions/DefsParser.h"

#include <fmt/core.h>

namespace {

// The rules take their level caps from some pages, and cannot start without them.
enum class Rows { Optional, Required };

// Puts the rows of a page, already read and checked, in place.
using Commit = std::function<void()>;

// What can be done with a page, whatever the type of its rows.
struct Page {
    // Both the key in DefinitionPages and the name in the container.
    std::string_view Name;
    std::string_view TableName;
    std::string_view DictName; // empty for a table without a map
    // Checked only for a page that is given; an absent one is skipped even when it is required.
    Rows Need;

    Commit (*Prepare)(Definitions&, JsonView json);
    void (*Reindex)(Definitions&);
    void (*Register)(const std::shared_ptr<Definitions>&, Container&, std::string_view name);
    std::string (*Write)(const Definitions&);
};

template <class T>
void RegisterMember(const std::shared_ptr<Definitions>& owner, T& member, Container& container,
                    std::string_view pageName) {
    // Points at the member but shares ownership of the owner, so whoever holds one table keeps the
    // whole Definitions alive, and no member is ever deleted by itself.
    const std::shared_ptr<T> shared(owner, &member);
    container.RegisterInstance<T>(shared);
    container.RegisterInstance<T>(shared, pageName);
}

// Takes pointers to members as template arguments, which gives each page its own static functions
// with equal signatures. Dict is a null pointer for a page without a map.
template <auto Table, auto Dict>
struct PageOperations {
    using Row = typename std::remove_reference_t<decltype(std::declval<Definitions&>().*Table)>::value_type;
    static constexpr bool HasDict = !std::is_null_pointer_v<decltype(Dict)>;

    static Commit Prepare(Definitions& definitions, JsonView json) {
        std::vector<Row> rows;
        DefsParser::Read(json, rows);
        // A throwaway map, built only for its check: Rebuild throws for a repeated id while the
        // old rows are still in place. Pages without a map are not checked for this.
        if constexpr (HasDict)
            DefDict<Row>().Rebuild(rows);
        // Moves the rows out of the capture, hence mutable, and hence a Commit delivers its rows
        // only once.
        return [&definitions, rows = std::move(rows)]() mutable {
            (definitions.*Table).Replace(std::move(rows));
        };
    }

    static void Reindex([[maybe_unused]] Definitions& definitions) {
        // The map holds pointers into the table, so after a Replace it leads to the retired rows
        // until this runs.
        if constexpr (HasDict)
            (definitions.*Dict).Rebuild(definitions.*Table);
    }

    static void Register(const std::shared_ptr<Definitions>& definitions, Container& container,
                         std::string_view name) {
        // The unary star binds first, so this means (*definitions).*Table.
        RegisterMember(definitions, *definitions.*Table, container, name);
        // Shares the page's name with the table; the type tells the two apart.
        if constexpr (HasDict)
            RegisterMember(definitions, *definitions.*Dict, container, name);
    }

    static std::string Write(const Definitions& definitions) {
        return DefsParser::ToText(definitions.*Table);
    }
};

// Dict and dictName belong together: the first decides whether a map is built, the second whether
// DifferingTables reports it.
template <auto Table, auto Dict = nullptr>
constexpr Page MakePage(std::string_view name, std::string_view tableName, std::string_view dictName = {}) {
    using Ops = PageOperations<Table, Dict>;
    return {name,          tableName,     dictName,       Rows::Optional,
            &Ops::Prepare, &Ops::Reindex, &Ops::Register, &Ops::Write};
}

constexpr Page Required(Page page) {
    page.Need = Rows::Required;
    return page;
}

using D = Definitions;

// A table without an entry here is not loaded, registered or compared. The order is also that of
// PageNames and DifferingTables.
constexpr Page Pages[] = {
    MakePage<&D::HeroDefs>("Heroes", "HeroDefs"),
    Required(MakePage<&D::HeroLevelingDefs>("HeroesLeveling", "HeroLevelingDefs")),
    MakePage<&D::UnitDefs, &D::UnitDefDict>("Units", "UnitDefs", "UnitDefDict"),
    MakePage<&D::UnitAttributeDefs>("UnitsAttributes", "UnitAttributeDefs"),
    MakePage<&D::UnitAttackDefs>("UnitsAttacks", "UnitAttackDefs"),
    MakePage<&D::MeleeAttackDefs>("MeleeAttacks", "MeleeAttackDefs"),
    MakePage<&D::RangeAttackDefs>("ProjectileAttacks", "RangeAttackDefs"),
    MakePage<&D::UnitSkillDefs>("UnitsSkills", "UnitSkillDefs"),
    MakePage<&D::ActiveSkillDefs>("SkillsActive", "ActiveSkillDefs"),
    MakePage<&D::PassiveSkillDefs>("SkillsPassive", "PassiveSkillDefs"),
    MakePage<&D::SkillMetaDefs>("SkillsMetas", "SkillMetaDefs"),
    MakePage<&D::LootDefs>("Loot", "LootDefs"),
    MakePage<&D::LootMapDefs, &D::LootMapDefDict>("LootMaps", "LootMapDefs", "LootMapDefDict"),
    MakePage<&D::UnitLootDefs>("UnitsLoot", "UnitLootDefs"),
    MakePage<&D::BreakableLootDefs>("BreakablesLoot", "BreakableLootDefs"),
    MakePage<&D::BreakableObjectDefs, &D::BreakableObjectDefDict>("BreakableObjects", "BreakableObjectDefs",
                                                                  "BreakableObjectDefDict"),
    MakePage<&D::HarvestDefs>("Harvesting", "HarvestDefs"),
    MakePage<&D::BuildingDefs, &D::BuildingDefDict>("Buildings", "BuildingDefs", "BuildingDefDict"),
    Required(MakePage<&D::BuildingLevelingDefs>("BuildingsLeveling", "BuildingLevelingDefs")),
    MakePage<&D::BuildingCostDefs>("BuildingsCost", "BuildingCostDefs"),
    MakePage<&D::BuildingLockerDefs>("BuildingsLockers", "BuildingLockerDefs"),
    MakePage<&D::ItemDefs, &D::ItemDefDict>("Items", "ItemDefs", "ItemDefDict"),
    MakePage<&D::ItemPerkDefs>("ItemsPerks", "ItemPerkDefs"),
    MakePage<&D::PerkMetaDefs>("PerksMetas", "PerkMetaDefs"),
    MakePage<&D::ActivePerkDefs, &D::ActivePerkDefDict>("PerksActive", "ActivePerkDefs", "ActivePerkDefDict"),
    MakePage<&D::PassivePerkDefs, &D::PassivePerkDefDict>("PerksPassive", "PassivePerkDefs",
                                                          "PassivePerkDefDict"),
    MakePage<&D::PerkVfxDefs>("PerksVFX", "PerkVfxDefs"),
    MakePage<&D::EqpSlotDefs, &D::EqpSlotDefDict>("EqpSlots", "EqpSlotDefs", "EqpSlotDefDict"),
    MakePage<&D::EqpItemDefs>("EqpItems", "EqpItemDefs"),
    MakePage<&D::EqpWeaponDefs>("EqpWeapon", "EqpWeaponDefs"),
    MakePage<&D::EqpArmorDefs>("EqpArmor", "EqpArmorDefs"),
    MakePage<&D::EqpToolDefs>("EqpTool", "EqpToolDefs"),
    MakePage<&D::EqpDefaultDefs>("EqpDefault", "EqpDefaultDefs"),
    MakePage<&D::TDWaveDefs>("TDWaves", "TDWaveDefs"),
    Required(MakePage<&D::TDLevelDefs>("TDLevels", "TDLevelDefs")),
    MakePage<&D::RefineryDefs, &D::RefineryDefDict>("Refineries", "RefineryDefs", "RefineryDefDict"),
    MakePage<&D::ShopDefs, &D::ShopDefDict>("Shops", "ShopDefs", "ShopDefDict"),
    MakePage<&D::ShopItemDefs>("ShopsItems", "ShopItemDefs"),
    MakePage<&D::ShopPriceDefs>("ShopsPrices", "ShopPriceDefs"),
    MakePage<&D::TraderDefs>("Traders", "TraderDefs"),
    MakePage<&D::TraderPoolDefs>("TradersPools", "TraderPoolDefs"),
    MakePage<&D::TradingProductDefs>("TradingProducts", "TradingProductDefs"),
    MakePage<&D::TradingPoolProductDefs>("TradingPoolsProducts", "TradingPoolProductDefs"),
    MakePage<&D::TradingProductPriceDefs>("TradingProductsPrices", "TradingProductPriceDefs"),
};

} // namespace

void Definitions::RegisterTables(const std::shared_ptr<Definitions>& definitions, Container& container) {
    for (const Page& page : Pages)
        page.Register(definitions, container, page.Name);
}

// The views refer to string literals, so they stay valid after this object is gone.
std::vector<std::string_view> Definitions::PageNames() const {
    std::vector<std::string_view> names;
    for (const Page& page : Pages)
        names.push_back(page.Name);
    return names;
}

void Definitions::ReplacePages(const DefinitionPages& pages) {
    std::vector<Commit> commits;
    for (const Page& page : Pages) {
        const auto text = pages.find(page.Name);
        if (text == pages.end())
            continue;
        const JsonDocument document(text->second, fmt::format("The page {}", page.Name));
        // An empty list for TDLevels fails here, while one for Items goes on and clears that
        // table.
        if (page.Need == Rows::Required && document.Root().Elements().empty())
            document.Root().Fail("expected at least one row");
        commits.push_back(page.Prepare(*this, document.Root()));
    }

    for (const Commit& commit : commits)
        commit();
    // Comes after the commits, since the maps must point at the new rows. It also rebuilds the
    // maps of pages that were not given, with the same result.
    OnAfterDeserialize();
}

void Definitions::OnAfterDeserialize() {
    for (const Page& page : Pages)
        page.Reindex(*this);
}

std::vector<std::string_view> Definitions::DifferingTables(const Definitions& other) const {
    std::vector<std::string_view> names;
    for (const Page& page : Pages) {
        // Compares JSON text, so row types need no equality operator. Order counts: swapping two
        // unequal rows makes the table differ.
        if (page.Write(*this) == page.Write(other))
            continue;
        names.push_back(page.TableName);
        // A map follows its table: a change in Items gives both ItemDefs and ItemDefDict.
        if (!page.DictName.empty())
            names.push_back(page.DictName);
    }
    return names;
}
