#pragma once

#include "base/Event.h"
#include "engine/maths/Color.h"
#include "engine/scene/Component.h"

class Image;

// Fills the empty image of its own object with a picture file: at once if the preloader has it, or else
// in the next frame.
class RawImageLoader : public Component {
public:
    Event<> OnImageLoaded;

    static constexpr auto Fields(auto field) {
        using S = RawImageLoader;
        return std::tuple{
            field("_assetName", &S::_assetName), field("_isUseDefaultColor", &S::_isUseDefaultColor),
            field("_defaultColor", &S::_defaultColor), field("_colorBeforeLoad", &S::_colorBeforeLoad)};
    }

private:
    void OnCreate() override;
    void OnEnable() override { Load(); }

    void Load();
    Routine LoadFromFile();
    void Tint(Color color) const;

    std::string _assetName;
    Ref<Image> _rawImage;
    // Without this the image's colour is left alone.
    bool _isUseDefaultColor = true;
    Color _defaultColor = Color::White;
    Color _colorBeforeLoad = Color::Black;
};
