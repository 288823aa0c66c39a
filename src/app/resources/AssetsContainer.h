/*
 * Holds the templates and icons that are looked up at run time. A loader fills the private members
 * through the pairs of name and member pointer that Fields lists, and callers then read them
 * through const accessors or the icon lookups. Items and skills look in an atlas by key, while
 * towers search a plain list by id.
 */
#pragma once

#include "base/Ref.h"
#include "engine/canvas/sprites/SpriteAtlas.h"

#include <vector>

class PickableItem;
namespace Game {
class Unit;
}

// Base templates and icons. Read-only once loaded.
class AssetsContainer {
public:
    struct ActionIconTower {
        std::string DefId;
        SpriteRef Icon;

        static constexpr auto Fields(auto field) {
            return std::tuple{field("DefId", &ActionIconTower::DefId), field("Icon", &ActionIconTower::Icon)};
        }
    };

    const Ref<Game::Unit>& UnitBasePref() const { return _unitBasePref; }
    const Ref<PickableItem>& PickableItemBasePref() const { return _pickableItemBasePref; }

    // Each gives the default icon of its kind when it has no other.
    SpriteRef ItemIcon(const std::string& iconKey) const;
    SpriteRef SkillIcon(const std::string& iconKey) const;
    SpriteRef TowerIcon(std::string_view defId) const;

    const SpriteRef& DefaultItemIcon() const { return _defaultItemIcon; }
    const SpriteRef& DefaultSkillIcon() const { return _defaultSkillIcon; }

    // Calls the given function once for each pair and returns the results as a tuple. The names
    // are written out apart from the members, and the case matters: the last two begin with a
    // capital.
    static constexpr auto Fields(auto field) {
        using S = AssetsContainer;
        return std::tuple{field("unitBasePref", &S::_unitBasePref),
                          field("pickableItemBasePref", &S::_pickableItemBasePref),
                          field("itemsIconsAtlas", &S::_itemsIconsAtlas),
                          field("defaultItemIcon", &S::_defaultItemIcon),
                          field("skillsIconsAtlas", &S::_skillsIconsAtlas),
                          field("defaultSkillIcon", &S::_defaultSkillIcon),
                          field("ActionIconTowers", &S::_actionIconTowers),
                          field("ActionIconTowerDefault", &S::_actionIconTowerDefault)};
    }

private:
    Ref<Game::Unit> _unitBasePref;
    Ref<PickableItem> _pickableItemBasePref;
    // May be null, in which case ItemIcon gives the default for each key.
    SpriteAtlasRef _itemsIconsAtlas;
    SpriteRef _defaultItemIcon;
    SpriteAtlasRef _skillsIconsAtlas;
    SpriteRef _defaultSkillIcon;
    std::vector<ActionIconTower> _actionIconTowers;
    // Has the type of the list's entries so that TowerIcon can choose between the two in one
    // expression, which reads only the Icon.
    ActionIconTower _actionIconTowerDefault;
};
