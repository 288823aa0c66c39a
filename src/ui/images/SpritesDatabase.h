#pragma once

#include "engine/canvas/sprites/SpriteAtlas.h"
#include "engine/scene/Component.h"

// Finds sprites by name: first in its atlases, then in its list, where letter case does not matter.
class SpritesDatabase : public Component {
public:
    // Read at the first search; later changes are not seen.
    std::vector<SpriteRef> Sprites;

    // A name that is found nowhere is logged and gives the default sprite.
    SpriteRef GetSprite(const std::string& name);

    static constexpr auto Fields(auto field) {
        using S = SpritesDatabase;
        return std::tuple{field("_defaultSprite", &S::_defaultSprite), field("_atlases", &S::_atlases),
                          field("Sprites", &S::Sprites)};
    }

private:
    void IndexSprites();

    SpriteRef _defaultSprite;
    std::vector<SpriteAtlasRef> _atlases;
    OrderedMap<std::string, SpriteRef> _spritesDict;
    bool _initDone = false;
};
