/*
 * Simulates particles on the processor and turns the live ones into sprites or meshes. Each frame
 * OnLateFrame moves them, removes the expired and emits what is due; Submit later draws what is
 * left without changing it. Playing and emitting are separate states: a playing system's clock
 * runs on while emission is off, and particles live on after playing ends. Emit is shared by the
 * timed emission and by outside callers.
 */
#include "engine/render/effects/ParticleSystem.h"

#include "base/Global.h"
#include "engine/render/draw/DrawList.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include <glm/ext/matrix_transform.hpp>

namespace {

// The share of its speed that a particle keeps in a bounce.
constexpr float Springiness = 0.4f;

Global<RandomGenerator> seeds;

// Applied once at birth, or to a copy at each drawing if the system is Local; never both, or the
// object's transform would count twice. Velocity takes rotation and scale but no translation. Size
// follows the x scale alone.
void MoveIntoWorld(Particle& particle, const SceneObject& emitter) {
    particle.Position = emitter.TransformPoint(particle.Position);
    particle.Velocity = glm::mat3(emitter.WorldMatrix()) * particle.Velocity;
    particle.StartSize *= emitter.WorldScale().x;
}

} // namespace

void ParticleSystem::OnCreate() {
    _random = RandomGenerator(seeds->Next());
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (PlayOnEnable)
        Restart();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    // Restart ignores a system that is playing, so this must be cleared for the next OnEnable to
    // start it afresh.
    _playing = false;
    _particles.clear();
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : Object().GetComponentsInChildren<ParticleSystem>())
        system->Restart();
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : Object().GetComponentsInChildren<ParticleSystem>())
        system->_playing = false;
}

void ParticleSystem::SetSimulationSpeed(float speed) {
    for (ParticleSystem* system : Object().GetComponentsInChildren<ParticleSystem>(Search::IncludeInactive))
        system->_simulationSpeed = speed;
}

// One that is playing goes on, or an effect that is told to play as it appears would burst twice.
void ParticleSystem::Restart() {
    if (_playing)
        return;
    _playing = _burstIsDue = true;
    _elapsed = _owed = 0;
}

Particle* ParticleSystem::Emit() {
    if (std::ssize(_particles) >= MaxParticles)
        return nullptr;

    // An even roll of the height, not of the angle, spreads headings evenly over the cap of a
    // sphere. Spread 0 gives straight up, 90 the upper half and 180 all directions. The max guards
    // the root against rounding below 0.
    const glm::vec3 outward = AngleAxis(Roll({0, 360}), Axis::Up) * Axis::Forward;
    const float rise = Roll({std::cos(glm::radians(Spread)), 1});
    const glm::vec3 heading = Axis::Up * rise + outward * std::sqrt(std::max(1 - rise * rise, 0.0f));

    Particle& particle = _particles.emplace_back();
    particle.Position = (Rim ? outward : _random.InsideUnitSphere()) * Area;
    particle.Velocity = heading * Roll(Speed) + outward * Outward;
    particle.StartSize = Roll(Size);
    particle.StartLifetime = particle.RemainingLifetime = Roll(Lifetime);
    if (!Colors.empty())
        particle.StartColor = Colors[_random.Range(0, static_cast<int>(Colors.size()))];
    if (Spin != glm::vec2(0)) {
        particle.Rotation = _random.InsideUnitSphere() * 360.0f;
        // A sprite turns about z alone, while a model tumbles about a random axis.
        particle.Spin = (Model ? _random.OnUnitSphere() : Axis::Forward) * Roll(Spin);
    }
    if (!Local)
        MoveIntoWorld(particle, Object());
    return &particle;
}

void ParticleSystem::OnLateFrame() {
    const float seconds = Time::DeltaTime() * _simulationSpeed;
    // Expired particles go before new ones come, so their places under MaxParticles are free at
    // once. New ones first move in the next frame.
    for (Particle& particle : _particles)
        Move(particle, seconds);
    std::erase_if(_particles, [](const Particle& particle) { return particle.RemainingLifetime <= 0; });
    if (_playing)
        EmitDue(seconds);
}

void ParticleSystem::EmitDue(float seconds) {
    // The burst is used up even while emission is off, so switching it on later does not release
    // it.
    const int burst = std::exchange(_burstIsDue, false) ? Burst : 0;
    if (_emitting)
        _owed += static_cast<float>(burst) + Rate * seconds;
    while (_owed >= 1 && Emit())
        --_owed;
    // Keeps the fraction for the next frame: 2.5 owed emits 2 and leaves 0.5. If the system was
    // full, the whole particles still owed are dropped rather than saved up.
    _owed = glm::fract(_owed);

    _elapsed += seconds;
    if (_elapsed >= Duration) {
        _elapsed = 0;
        _playing = _burstIsDue = Looping;
    }
}

void ParticleSystem::Move(Particle& particle, float seconds) const {
    particle.RemainingLifetime -= seconds;
    particle.Velocity.y -= Gravity * seconds;
    // Dividing slows a particle without ever turning it back, however long the frame: with Drag 4
    // and half a second, speed falls to a third.
    particle.Velocity /= 1 + Drag * seconds;
    particle.Position += particle.Velocity * seconds;
    particle.Rotation += particle.Spin * seconds;
    if (Orbit != 0) {
        const glm::vec3 centre = Local ? glm::vec3(0) : Object().Position();
        particle.Position = centre + AngleAxis(Orbit * seconds, Axis::Up) * (particle.Position - centre);
    }
    // The floor is y = 0 in the particle's own space. Checking for a fall keeps a rising particle
    // from being turned down again. A velocity of (2, -5, 0) leaves as (0.8, 2, 0).
    if (Bounces && particle.Position.y < 0 && particle.Velocity.y < 0) {
        particle.Position.y = 0;
        particle.Velocity *= glm::vec3(Springiness, -Springiness, Springiness);
        particle.Spin *= Springiness;
    }
}

void ParticleSystem::Submit(DrawList& list) {
    // Taken by value, so that a Local particle's stored position stays in the object's space.
    for (Particle particle : _particles) {
        if (Local)
            MoveIntoWorld(particle, Object());
        if (particle.RemainingLifetime > 0)
            SubmitParticle(list, particle);
    }
}

void ParticleSystem::SubmitParticle(DrawList& list, const Particle& particle) const {
    const float age = 1 - InverseLerp(0, particle.StartLifetime, particle.RemainingLifetime);
    const float size = particle.StartSize * SizeOverLife.Evaluate(age);
    Material material = GetMaterial();
    material.Color = material.Color * Lerp(particle.StartColor, EndColor.value_or(particle.StartColor), age);
    material.Color.a *= AlphaOverLife.Evaluate(age);

    if (Model) {
        const glm::mat4 pose =
            glm::translate(glm::mat4(1), particle.Position) * glm::mat4_cast(FromEuler(particle.Rotation));
        const glm::mat4 transform = glm::scale(pose, glm::vec3(size));
        const Mesh& mesh = *Model->Whole();
        list.AddMesh(mesh, transform, material, list.See(mesh.Bounds().Transformed(transform), false));
        return;
    }

    const bool level = Facing == SpriteFacing::Ground;
    const glm::vec3 normal = level ? -Axis::Up : list.GetView().Forward();
    // The part of the velocity that lies in the sprite's plane lengthens it: size 0.2 with a
    // streak of 1 gives 1.2 by 0.2. Without a streak to follow, `upright` and the particle's
    // rotation set the direction.
    const glm::vec3 streak = (particle.Velocity - normal * glm::dot(particle.Velocity, normal)) * Stretch;
    const glm::vec3 upright =
        AngleAxis(particle.Rotation.z, normal) * (level ? Axis::Forward : list.GetView().Up());
    const glm::vec3 up = SqrMagnitude(streak) > 1e-6f ? Normalized(streak) : upright;
    list.AddSprite(particle.Position, glm::cross(up, normal) * size / 2.0f, (up * size + streak) / 2.0f,
                   material.Color.Rgba(), Look);
}
