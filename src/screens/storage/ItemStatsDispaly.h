#pragma once

#include "engine/scene/Component.h"

#include <vector>

class Definitions;
class ILocalization;
class ItemWidget;
class Label;
struct ItemData;
struct ItemDef;
struct PerkDef;

// The details of one item: its picture, name and description, and as many of its figures and perks
// as there are labels for.
class ItemStatsDispaly : public Component {
public:
    // An unknown item hides the panel.
    void UpdateItemInfo(const ItemData& itemData) const;
    void Show() const { SetPartsActive(true); }
    void Hide() const;

    // The perk's description with its parameters filled in; a key without a text is filled in itself.
    std::string FormatPerk(const PerkDef& def) const;

    static constexpr auto Fields(auto field) {
        using S = ItemStatsDispaly;
        return std::tuple{field("_title", &S::_title), field("_description", &S::_description),
                          field("_stats", &S::_stats), field("_previewLayout", &S::_previewLayout)};
    }
    static constexpr auto Dependencies(auto field) {
        return std::tuple{field("Localization", &ItemStatsDispaly::_localization),
                          field("Defs", &ItemStatsDispaly::_defs)};
    }

private:
    void OnCreate() override;

    std::vector<std::string> StatLines(const ItemDef& def) const;
    void ShowLines(std::vector<std::string> lines) const;
    void SetPartsActive(bool active) const;

    Ref<Label> _title;
    Ref<Label> _description;
    std::vector<Ref<Label>> _stats;
    Ref<ItemWidget> _previewLayout;
    Ref<ILocalization> _localization;
    std::shared_ptr<Definitions> _defs;
};
