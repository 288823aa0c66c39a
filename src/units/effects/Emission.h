#pragma once

#include "base/Ref.h"

#include <span>

class ParticleSystem;
class TrailRenderer;

// Starts or stops the emitters. What they have already emitted fades by itself.
void SetEmission(std::span<const Ref<TrailRenderer>> trails, std::span<const Ref<ParticleSystem>> particles,
                 bool enabled);
