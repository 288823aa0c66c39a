/*
 * Switches a set of trails and particle systems on or off together. Every reference must be set,
 * as none is checked.
 */
#include "units/effects/Emission.h"

#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/TrailRenderer.h"

void SetEmission(std::span<const Ref<TrailRenderer>> trails, std::span<const Ref<ParticleSystem>> particles,
                 bool enabled) {
    for (const Ref<TrailRenderer>& trail : trails)
        trail->SetEmitting(enabled);
    for (const Ref<ParticleSystem>& system : particles)
        system->SetEmitting(enabled);
}
