#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

#include <string_view>
#include <vector>

class DrawList;

// A component that shows something in the world, to the cameras that see its object's layer.
class Renderer : public Component {
public:
    // Those that are active and enabled.
    static const std::vector<Renderer*>& All();

    // Material explains the three colours.
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    void SetEmission(Color emission) { _emission = emission; }
    void SetTint(Color tint) { _tint = tint; }
    Material GetMaterial() const { return {_color, _emission, _tint}; }
    // Sets the colour that data calls "_Color", "_EmissionColor" or "_Tint". Any other name is ignored.
    void SetColor(std::string_view property, Color color);

    // Adds what there is to see. It must not change the game, since frames may go undrawn.
    virtual void Submit(DrawList& list) = 0;

    static constexpr auto Fields(auto field) {
        using S = Renderer;
        return std::tuple{field("Color", &S::_color), field("Emission", &S::_emission),
                          field("Tint", &S::_tint)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Color _color;
    Color _emission = Color::Black;
    Color _tint;
};
