/*
 * Builds atlases from JSON and resolves the addresses by which sprites are named. An entry may
 * itself be an address, so reading one atlas can load another before the first is finished. The
 * marks of paths being loaded stop such a chain from running in a circle, and a shared set of
 * addresses keeps a missing sprite from being logged again.
 */
#include "engine/canvas/sprites/SpriteAtlas.h"

#include "base/Global.h"
#include "base/Log.h"
#include "engine/canvas/sprites/SpriteKinds.h"
#include "engine/resources/LoadingMark.h"
#include "engine/resources/Resources.h"

#include <set>

namespace {

Global<LoadingMark::Paths> beingLoaded;
Global<std::set<std::string>> reportedMissing;

// One form for both kinds of entry. With a model, only the size and the path are used.
struct SpriteRecipe : Drawing {
    Insets Border;
    std::string Model;

    static constexpr auto Fields(auto field) {
        using S = SpriteRecipe;
        return std::tuple_cat(Drawing::Fields(field),
                              std::tuple{field("Border", &S::Border), field("Model", &S::Model)});
    }
};

SpriteRef ReadSprite(std::string name, JsonView json) {
    // Shares the other atlas's sprite, which keeps its own name, or gives null if that is missing.
    if (json.IsString())
        return SpriteAtlas::LoadSprite(json.AsString());
    const auto recipe = FromJson<SpriteRecipe>(json);
    if (recipe.Size.x <= 0 || recipe.Size.y <= 0)
        json.Fail("a sprite needs a size above 0");
    if (recipe.Model.empty())
        return std::make_shared<DrawnSprite>(std::move(name), recipe, recipe.Border);
    if (Resources::Exists(recipe.Model))
        return std::make_shared<ModelSprite>(std::move(name), recipe.Size, recipe.Model);
    Log::Error("There is no model '{}' for the sprite '{}'", recipe.Model, name);
    // The null is stored under the name, so Find answers as it does for an unknown one.
    return nullptr;
}

} // namespace

SpriteAtlasRef SpriteAtlas::Load(std::string_view path) {
    // An atlas that names its own sprites, however indirectly, finds them missing.
    const LoadingMark mark(*beingLoaded, path);
    // The mark has to live until LoadAsset returns, since nested loads happen within that call.
    return mark.IsCircular() ? nullptr : Resources::LoadAsset<SpriteAtlas>(path);
}

SpriteRef SpriteAtlas::LoadSprite(std::string_view address) {
    const size_t colon = address.find(':');
    const bool namesAtlas = colon != address.npos;
    const SpriteAtlasRef atlas = Load(namesAtlas ? address.substr(0, colon) : DefaultPath);
    SpriteRef sprite =
        atlas ? atlas->Find(std::string(namesAtlas ? address.substr(colon + 1) : address)) : nullptr;
    if (!sprite && reportedMissing->emplace(address).second)
        Log::Error("There is no sprite '{}'", address);
    return sprite;
}

SpriteRef SpriteAtlas::Find(const std::string& name) const {
    const SpriteRef* sprite = _sprites.Find(name);
    return sprite ? *sprite : nullptr;
}

void ReadJson(JsonView json, SpriteAtlas& atlas) {
    for (const auto& [name, entry] : json.Members())
        atlas._sprites[std::string(name)] = ReadSprite(std::string(name), entry);
}

void ReadJson(JsonView json, SpriteAtlasRef& atlas) {
    atlas = json.IsNull() ? nullptr : SpriteAtlas::Load(json.AsString());
    // An unknown atlas is a failure of the JSON, whereas a missing sprite is just logged and left
    // null.
    if (!atlas && !json.IsNull())
        json.Fail("unknown atlas " + json.Text());
}

void ReadJson(JsonView json, SpriteRef& sprite) {
    sprite = json.IsNull() ? nullptr : SpriteAtlas::LoadSprite(json.AsString());
}
