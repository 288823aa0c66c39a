#pragma once

#include "engine/maths/Color.h"
#include "engine/scene/Component.h"

class Graphic;
class Renderer;

// Each frame, these carry a colour that an animation drives to what their object shows.

// To one of the colours of the renderer's material.
class ColorAnimationProxy : public Component {
public:
    Color AnimatedColor;

    static constexpr auto Fields(auto field) {
        using S = ColorAnimationProxy;
        return std::tuple{field("_animatedColor", &S::AnimatedColor),
                          field("_colorShaderId", &S::_colorShaderId),
                          field("_materialIdx", &S::_materialIdx)};
    }

private:
    void OnCreate() override;
    void OnFrame() override;

    std::string _colorShaderId = "_Color";
    // A renderer has one material, so anything but 0 is an error.
    int _materialIdx = 0;
    Ref<Renderer> _renderer;
};

// To a graphic on a canvas.
class UIColorAnimationProxy : public Component {
public:
    Color AnimatedColor;

    static constexpr auto Fields(auto field) {
        return std::tuple{field("_animatedColor", &UIColorAnimationProxy::AnimatedColor)};
    }

private:
    void OnCreate() override;
    void OnLateFrame() override;

    Ref<Graphic> _target;
};
