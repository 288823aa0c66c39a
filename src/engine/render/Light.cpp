#include "engine/render/Light.h"

#include "base/Global.h"
#include "engine/render/draw/Lighting.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace {

// The share of the directional light that arrives directly. With the ambient light it makes about 1.
constexpr float DirectShare = 0.49f;
// How much of the ambient light is left with no sun at all; it keeps the night readable.
constexpr float AmbientFloor = 0.16f;
// The brightness of the directional light at which night is complete, and that at which it begins.
constexpr float NightBrightness = 0.5f;
constexpr float DuskBrightness = 0.85f;

Global<std::vector<Light*>> lights;

} // namespace

Lighting Light::Gather(const View& view, int shadowMapSide) {
    Lighting lighting;
    if (const auto sun = std::ranges::find(*lights, LightType::Directional, &Light::Type);
        sun != lights->end())
        (*sun)->ShineAsSun(lighting, view, shadowMapSide);
    for (const Light* light : *lights) {
        if (light->Type == LightType::Point)
            light->ShineAsLamp(lighting, view);
    }

    std::ranges::stable_sort(lighting.Lamps, {}, [&](const Lighting::Lamp& lamp) {
        return glm::distance(lamp.Position, view.Eye()) - lamp.Range;
    });
    lighting.Lamps.resize(std::min(lighting.Lamps.size(), Lighting::MostLamps));
    return lighting;
}

void Light::ShineAsSun(Lighting& lighting, const View& view, int shadowMapSide) const {
    const glm::vec3 radiance = Color.Rgb() * Intensity;
    const glm::vec3 mood = glm::mix(radiance, glm::vec3(1), AmbientFloor);
    lighting.ToSun = -Object().Forward();
    lighting.Sun = radiance * DirectShare;
    lighting.Sky = Sky.Rgb() * mood;
    lighting.Bounce = Bounce.Rgb() * mood;
    lighting.Darkness =
        1 - glm::smoothstep(NightBrightness, DuskBrightness, glm::dot(radiance, {0.3f, 0.59f, 0.11f}));
    lighting.Fog = Fog.Rgb() * glm::mix(mood, mood * radiance, lighting.Darkness);
    lighting.FogRange = FogRange;
    if (ShadowDistance > 0)
        lighting.Shadow = FitShadowView(view, lighting.ToSun, ShadowDistance, shadowMapSide);
}

void Light::ShineAsLamp(Lighting& lighting, const View& view) const {
    const float strength = Intensity * lighting.Nightly(DayStrength);
    if (strength > 0 && Range > 0 && view.Sees({Object().Position(), Range}))
        lighting.Lamps.push_back({Object().Position(), Range, Color.Rgb() * strength});
}

void Light::OnEnable() {
    lights->push_back(this);
}

void Light::OnDisable() {
    std::erase(*lights, this);
}
