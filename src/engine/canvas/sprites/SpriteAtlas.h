#pragma once

#include "base/OrderedMap.h"
#include "engine/canvas/sprites/Sprite.h"

#include <string_view>

// Sprites by name, from one resource. Each entry is a drawing (see Drawing.h) with an optional "Border",
// {"Model": path} for the icon of a model, or the address of a sprite in another atlas.
class SpriteAtlas {
public:
    static constexpr std::string_view DefaultPath = "Sprites/UI";

    // Null when there is no such resource.
    static std::shared_ptr<const SpriteAtlas> Load(std::string_view path);
    // By its address, as in JSON. One that is missing is logged once.
    static SpriteRef LoadSprite(std::string_view address);

    // Null, and nothing logged, when the atlas has none of that name.
    SpriteRef Find(const std::string& name) const;
    const OrderedMap<std::string, SpriteRef>& Sprites() const { return _sprites; }

    friend void ReadJson(JsonView json, SpriteAtlas& atlas);

private:
    OrderedMap<std::string, SpriteRef> _sprites;
};

// In JSON, the path of the resource.
using SpriteAtlasRef = std::shared_ptr<const SpriteAtlas>;

void ReadJson(JsonView json, SpriteAtlasRef& atlas);
