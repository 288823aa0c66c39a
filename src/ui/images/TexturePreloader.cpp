/*
 * Turns picture files into sprites and fills a cache of them from a configured list. OnCreate
 * publishes the component through a global, and the routine begun in OnStart adds at most one
 * picture a frame, so a lookup made before a picture's turn gives null.
 */
#include "ui/images/TexturePreloader.h"

#include "base/Global.h"
#include "base/Log.h"
#include "engine/render/Bitmap.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"

namespace {

Global<Ref<TexturePreloader>> instance;

} // namespace

SpriteRef LoadPackagedTexture(const std::string& assetName) {
    // A runtime_error from reading or decoding ends here as a log line, so one bad picture does
    // not stop Preload from going on to the next.
    try {
        if (const std::optional<Bytes> file = Resources::LoadFile(assetName))
            return Sprite::FromBitmap(assetName, Bitmap::Decode(*file));
        Log::Error("Cannot load the picture {}: there is no such file", assetName);
    } catch (const std::runtime_error& error) {
        Log::Error("Cannot load the picture {}: {}", assetName, error.what());
    }
    return nullptr;
}

Ref<TexturePreloader> TexturePreloader::Instance() {
    return *instance;
}

SpriteRef TexturePreloader::GetTexture(const std::string& assetName) const {
    const auto cached = _texturesCache.find(assetName);
    return cached != _texturesCache.end() ? cached->second : nullptr;
}

void TexturePreloader::OnCreate() {
    if (!*instance)
        *instance = this;
    Scene::MakePersistent(Object());
}

Routine TexturePreloader::Preload() {
    for (const std::string& name : _assetNames) {
        co_await NextFrame();
        if (SpriteRef texture = LoadPackagedTexture(name))
            _texturesCache.try_emplace(name, std::move(texture));
    }
}
