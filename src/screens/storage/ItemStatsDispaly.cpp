/*
 * Fills the details panel for an item from the definitions. The item's id leads to its definition,
 * from which come the name, the description and a list of lines for weapon, armor and perks. The
 * lines are then fitted to the fixed set of labels, and the parts are made visible last, once
 * their content is in place.
 */
#include "screens/storage/ItemStatsDispaly.h"

#include "base/Rounding.h"
#include "core/di/ContainerHolder.h"
#include "core/sharedlogic/definitions/Definitions.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/scene/SceneObject.h"
#include "rules/storage/ItemData.h"
#include "screens/storage/ItemWidget.h"
#include "ui/localization/ILocalization.h"

void ItemStatsDispaly::UpdateItemInfo(const ItemData& itemData) const {
    const ItemDef* def = _defs->ItemDefDict.Find(itemData.id);
    if (!def) {
        Hide();
        return;
    }

    ItemWidgetData picture = ItemWidgetData::Of(itemData);
    picture.ShowFullStack = false;
    _previewLayout->Display(picture);
    _title->SetText("<b>" + _localization->Get(def->NameKey) + "</b>");
    _description->SetText(_localization->Get(def->DescriptionKey));
    ShowLines(StatLines(*def));
    Show();
}

void ItemStatsDispaly::Hide() const {
    // Clears the old figures too, so that a later Show cannot bring them back.
    ShowLines({});
    SetPartsActive(false);
}

std::string ItemStatsDispaly::FormatPerk(const PerkDef& def) const {
    // "Pct" marks the first parameter as a fraction: "0.25" is shown as 25%. If it does not parse
    // as a number, it is used as written.
    const std::optional<float> share = def.Param1 == "Pct" ? TryParseFloat(def.Param0) : std::nullopt;
    const std::string value = share ? Format("{0}%", RoundToInt(*share * 100.0f)) : def.Param0;
    const std::string text = _localization->Get(def.DescriptionKey);
    // The third parameter, when present, fills the second placeholder of the text.
    return def.Param3.empty() ? Format(text, value) : Format(text, value, def.Param3);
}

void ItemStatsDispaly::OnCreate() {
    BuildUp(this);
    Hide();
}

std::vector<std::string> ItemStatsDispaly::StatLines(const ItemDef& def) const {
    std::vector<std::string> lines;

    const EqpWeaponDef* weapon =
        def.StatsType == "Weapon" ? _defs->EqpWeaponDefs.Find(&EqpWeaponDef::ItemId, def.Id) : nullptr;
    // The damage figures belong to the attack, not the weapon, so it takes two lookups. If either
    // finds nothing, the damage lines are left out.
    if (const auto* attack =
            weapon ? _defs->MeleeAttackDefs.Find(&MeleeAttackDef::Id, weapon->AttackId) : nullptr) {
        lines.push_back(_localization->Format("inventoryItem/Damage", attack->DamageValue));
        lines.push_back(_localization->Format("inventoryItem/DamageType",
                                              _localization->Get(NameOf(attack->DamageType))));
    }

    if (const auto* armor =
            def.StatsType == "Armor" ? _defs->EqpArmorDefs.Find(&EqpArmorDef::ItemId, def.Id) : nullptr)
        lines.push_back(_localization->Format("inventoryItem/Defense", armor->Defence));

    // A grant names a perk by id alone, so both the passive and the active definitions are
    // searched. An id found in neither adds no line.
    for (const ItemPerkDef* grant : _defs->ItemPerkDefs.Where(&ItemPerkDef::ItemId, def.Id)) {
        if (const PerkDef* perk = _defs->PassivePerkDefDict.Find(grant->PerkId))
            lines.push_back(FormatPerk(*perk));
        if (const PerkDef* perk = _defs->ActivePerkDefDict.Find(grant->PerkId))
            lines.push_back(FormatPerk(*perk));
    }
    return lines;
}

void ItemStatsDispaly::ShowLines(std::vector<std::string> lines) const {
    // Empty lines go first, so that they neither use up a label nor leave a gap.
    std::erase(lines, "");
    // Makes one line per label: with three labels, five lines lose the last two, while a single
    // line gains two empty ones that wipe older text.
    lines.resize(_stats.size());
    for (size_t i = 0; i < lines.size(); ++i)
        _stats[i]->SetText(std::move(lines[i]));
}

void ItemStatsDispaly::SetPartsActive(bool active) const {
    _previewLayout->Object().SetActive(active);
    _title->Object().SetActive(active);
    _description->Object().SetActive(active);
    for (const Ref<Label>& label : _stats)
        label->Object().SetActive(active);
}
