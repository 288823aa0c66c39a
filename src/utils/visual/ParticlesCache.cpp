/*
 * Lets many objects each show one particle of a shared particle system. A proxy that is enabled
 * asks the cache for a reference, a record of how its particle should look, and both hold it
 * through a shared pointer. UpdateReference writes new values into the record, and the cache
 * copies the records onto the live particles in its late frame. Disabling a proxy only marks its
 * record as killed; the cache drops it on its next update.
 */
#include "utils/visual/ParticlesCache.h"

#include "base/Log.h"
#include "core/di/ContainerHolder.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace {

void Show(const ParticlesCacheReference& reference, Particle& particle) {
    particle.Position = reference.Position;
    particle.StartColor = reference.StartColor;
    // Without the flag, the particle keeps the size that its system gave it.
    if (reference.ApplyStartSize)
        particle.StartSize = reference.StartSize;
    if (reference.ApplyRotation)
        particle.Rotation = reference.Rotation;
}

} // namespace

void ParticlesCache::OnCreate() {
    for (SceneObject* child : Object().Children()) {
        child->SetLocalPose(glm::vec3(0), NoRotation, child->LocalScale());
        // Systems are found by their object's name, so of two children with the same name the
        // later one replaces the earlier.
        if (auto* system = child->GetComponent<ParticleSystem>())
            _cache[child->Name()] = {system, {}};
    }
}

std::shared_ptr<ParticlesCacheReference> ParticlesCache::AddParticle(const std::string& particleSystemName,
                                                                     glm::vec3 position, glm::vec3 rotation,
                                                                     bool applyRotation, Color color) {
    const auto found = _cache.find(particleSystemName);
    if (found == _cache.end()) {
        Log::Error("Cache doesn't contain {}", particleSystemName);
        return nullptr;
    }
    PartcilesCacheMapEntry& entry = found->second;
    // Emit can give no particle. The reference is still registered below, and Update tries again
    // to emit for it.
    if (Particle* particle = entry.System->Emit()) {
        particle->Position = position;
        particle->StartColor = color;
    }
    return entry.References.emplace_back(std::make_shared<ParticlesCacheReference>(
        ParticlesCacheReference{.Position = position, .Rotation = rotation, .ApplyRotation = applyRotation}));
}

void ParticlesCache::OnLateFrame() {
    for (auto& [name, entry] : _cache)
        Update(entry);
}

void ParticlesCache::Update(PartcilesCacheMapEntry& entry) {
    auto& references = entry.References;
    // One that moves into a freed place is looked at in the next frame.
    for (size_t i = 0; i < references.size(); ++i) {
        // The order of the references is not kept, so a reference may be shown by a different
        // particle from one frame to the next.
        if (references[i]->Killed)
            FastRemove(references, i);
    }

    // Tops the system up to one particle for each reference: with 3 live and 5 references it emits
    // 2. The loop counts attempts instead of asking for the size again, so it ends even if an
    // emission fails.
    for (size_t live = entry.System->Particles().size(); live < references.size(); ++live)
        entry.System->Emit();

    // Taken after the emissions above, so that the new particles are included.
    const std::span<Particle> particles = entry.System->Particles();
    for (size_t i = 0; i < particles.size(); ++i) {
        // Particles and references are paired by index alone. Particles beyond the last reference
        // get a negative lifetime, so that they expire.
        if (i < references.size())
            Show(*references[i], particles[i]);
        else
            particles[i].RemainingLifetime = -1;
    }
}

void ParticlesCacheProxy::OnCreate() {
    // A cache that is already set is kept; only a missing one is resolved from the container.
    if (!_particlesCache)
        _particlesCache = Resolve<ParticlesCache>();
}

void ParticlesCacheProxy::OnEnable() {
    if (!_particlesCache)
        return;
    // The result is null for an unknown system name, and the proxy then stays without a particle
    // until it is next enabled.
    _particlesCacheReference = _particlesCache->AddParticle(
        _particleSystemName, Object().Position(), ToEuler(Object().Rotation()), _applyRotation, StartColor);
    if (_particlesCacheReference)
        _particlesCacheReference->AutoRespawn = AutoRespawn;
}

void ParticlesCacheProxy::OnDisable() {
    // The exchange lets go of the proxy's share at once, so a second call does nothing and
    // UpdateReference no longer has an effect. The record itself lives on in the cache until that
    // has seen the mark.
    if (const auto reference = std::exchange(_particlesCacheReference, nullptr))
        reference->Killed = true;
}

// The method is const because it changes only the shared record, not the proxy. ApplyRotation is
// not refreshed here and keeps its value from when the proxy was enabled.
void ParticlesCacheProxy::UpdateReference(Color color, float size) const {
    if (!_particlesCacheReference)
        return;
    ParticlesCacheReference& reference = *_particlesCacheReference;
    reference.Position = Object().Position();
    reference.Rotation = ToEuler(Object().Rotation());
    reference.StartColor = color;
    reference.StartSize = size;
    reference.ApplyStartSize = ApplyStartSize;
}
