/*
 * Looks a name up in the atlases as it is written, then in a dictionary built from Sprites on the
 * first call.
 */
#include "ui/images/SpritesDatabase.h"

#include "base/Log.h"
#include "base/Parse.h"

SpriteRef SpritesDatabase::GetSprite(const std::string& name) {
    if (!std::exchange(_initDone, true))
        IndexSprites();

    for (const SpriteAtlasRef& atlas : _atlases) {
        if (SpriteRef sprite = atlas ? atlas->Find(name) : nullptr)
            return sprite;
    }
    // Each sprite is filed under its own name and in lower case, so "MAP_icon" finds "Map_Icon"
    // through the second key, "map_icon".
    for (const std::string& key : {name, ToLower(name)}) {
        if (const SpriteRef* sprite = _spritesDict.Find(key))
            return *sprite;
    }
    Log::Error("Can't find sprite with name: '{}'", name);
    return _defaultSprite;
}

void SpritesDatabase::IndexSprites() {
    for (const SpriteRef& sprite : Sprites) {
        if (!sprite)
            continue;
        _spritesDict[sprite->Name()] = sprite;
        _spritesDict[ToLower(sprite->Name())] = sprite;
    }
}
