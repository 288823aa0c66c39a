#pragma once

#include "engine/canvas/sprites/Sprite.h"
#include "engine/scene/Component.h"

#include <map>
#include <vector>

// A picture file of the content folder, such as "Pictures/Map.png". A failure is logged and gives null.
SpriteRef LoadPackagedTexture(const std::string& assetName);

// Reads pictures ahead of their use, one a frame, and keeps them across scene loads.
class TexturePreloader : public Component {
public:
    // The first one created.
    static Ref<TexturePreloader> Instance();

    const std::map<std::string, SpriteRef>& TexturesCache() const { return _texturesCache; }
    // Null unless it has been loaded.
    SpriteRef GetTexture(const std::string& assetName) const;

    static constexpr auto Fields(auto field) {
        return std::tuple{field("_assetNames", &TexturePreloader::_assetNames)};
    }

private:
    void OnCreate() override;
    void OnStart() override { StartRoutine(Preload()); }

    Routine Preload();

    std::vector<std::string> _assetNames;
    std::map<std::string, SpriteRef> _texturesCache;
};
