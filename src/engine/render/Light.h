#pragma once

#include "base/EnumNames.h"
#include "engine/maths/Color.h"
#include "engine/scene/Component.h"

class View;
struct Lighting;

enum class LightType { Directional, Point };

constexpr auto EnumNames(LightType) {
    return NameTable<LightType>({{LightType::Directional, "Directional"}, {LightType::Point, "Point"}});
}

// The sun or the moon, which shines along its object's +z, or a lamp. The ambient light and the fog follow
// the colour and intensity of the directional light, so changing those two turns day into night.
class Light : public Component {
public:
    // The light of the scene, as far as it matters to `view`.
    static Lighting Gather(const View& view, int shadowMapSide);

    LightType Type = LightType::Directional;
    ::Color Color{1, 0.945f, 0.84f};
    float Intensity = 1;

    // Of a directional light: the ambient light from above and from below, and the fog, all in full day.
    ::Color Sky{0.66f, 0.69f, 0.8f};
    ::Color Bounce{0.6f, 0.57f, 0.58f};
    ::Color Fog{0.74f, 0.86f, 0.9f};
    // The distances from the camera at which the fog begins and at which it hides all.
    glm::vec2 FogRange{30, 140};
    // No shadows at 0.
    float ShadowDistance = 60;

    // Of a point light: how far it reaches, and its strength by day against 1 by night.
    float Range = 8;
    float DayStrength = 0;

    static constexpr auto Fields(auto field) {
        using S = Light;
        return std::tuple{field("Type", &S::Type),           field("Color", &S::Color),
                          field("Intensity", &S::Intensity), field("Sky", &S::Sky),
                          field("Bounce", &S::Bounce),       field("Fog", &S::Fog),
                          field("FogRange", &S::FogRange),   field("ShadowDistance", &S::ShadowDistance),
                          field("Range", &S::Range),         field("DayStrength", &S::DayStrength)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShineAsSun(Lighting& lighting, const View& view, int shadowMapSide) const;
    void ShineAsLamp(Lighting& lighting, const View& view) const;
};
