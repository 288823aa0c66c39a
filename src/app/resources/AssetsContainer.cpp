/*
 * Looks up icons by key or id, and falls back to the default of the kind when the atlas is absent
 * or the search finds nothing.
 */
#include "app/resources/AssetsContainer.h"

#include <algorithm>

namespace {

SpriteRef IconOrDefault(const SpriteAtlasRef& atlas, const std::string& key, const SpriteRef& fallback) {
    const SpriteRef icon = atlas ? atlas->Find(key) : nullptr;
    return icon ? icon : fallback;
}

} // namespace

SpriteRef AssetsContainer::ItemIcon(const std::string& iconKey) const {
    return IconOrDefault(_itemsIconsAtlas, iconKey, _defaultItemIcon);
}

SpriteRef AssetsContainer::SkillIcon(const std::string& iconKey) const {
    return IconOrDefault(_skillsIconsAtlas, iconKey, _defaultSkillIcon);
}

SpriteRef AssetsContainer::TowerIcon(std::string_view defId) const {
    // The search is linear and the first entry with the id wins. An empty list goes straight to
    // the default.
    const auto entry = std::ranges::find(_actionIconTowers, defId, &ActionIconTower::DefId);
    return (entry != _actionIconTowers.end() ? *entry : _actionIconTowerDefault).Icon;
}
