/*
 * Declares a service that listens to units between Load and Unload and passes what concerns the
 * hero on to the floating texts system.
 */
#pragma once

#include "app/services/Service.h"
#include "engine/scene/Random.h"
#include "units/unit/Unit.h"

class FloatingTextsSystem;
struct FloatingTextData;

// Shows in numbers the damage that the hero deals and the health that he regains.
class FloatingTextsService final : public Tracked, public ILoadableService, public IUnloadableService {
public:
    void Load() override;
    void Unload() override;

    static constexpr auto Dependencies(auto field) {
        return std::tuple{field("_FloatingTextsSystem", &FloatingTextsService::_floatingTextsSystem)};
    }

private:
    void OnTakeDamage(Qel::Unit& unit, const Damage& damage, const Damage::Result& result);
    void OnGainResource(Qel::Unit& unit, const Qel::Unit::Resource& resource, float amount);
    // Takes the style by value, because it writes the text and position into it and the config's
    // own must stay as it is.
    void PlayAbove(const Qel::Unit& unit, FloatingTextData style, char sign, float amount);

    Ref<FloatingTextsSystem> _floatingTextsSystem;
    RandomGenerator _scatter;
};
