/*
 * Gives an image its sprite from the preloader's cache, or from a file read a frame later. Load
 * runs at creation and again at enabling, and does nothing once the image has a sprite.
 */
#include "ui/images/RawImageLoader.h"

#include "engine/canvas/graphics/Image.h"
#include "engine/scene/SceneObject.h"
#include "ui/images/TexturePreloader.h"

void RawImageLoader::OnCreate() {
    _rawImage = Object().GetComponent<Image>();
    Load();
}

void RawImageLoader::Load() {
    if (_rawImage->GetSprite())
        return;
    Tint(_colorBeforeLoad);

    const Ref<TexturePreloader> preloader = TexturePreloader::Instance();
    SpriteRef cached = preloader ? preloader->GetTexture(_assetName) : nullptr;
    if (!cached) {
        StartRoutine(LoadFromFile());
        return;
    }
    _rawImage->SetSprite(std::move(cached));
    OnImageLoaded.Raise();
    Tint(_defaultColor);
}

Routine RawImageLoader::LoadFromFile() {
    co_await NextFrame();
    // If the file cannot be loaded, the image keeps its before-load colour and OnImageLoaded is
    // not raised.
    if (SpriteRef texture = LoadPackagedTexture(_assetName)) {
        _rawImage->SetSprite(std::move(texture));
        Tint(_defaultColor);
        OnImageLoaded.Raise();
    }
}

void RawImageLoader::Tint(Color color) const {
    if (_isUseDefaultColor)
        _rawImage->SetColor(color);
}
