#pragma once

#include "engine/maths/Curve.h"
#include "engine/render/Renderer.h"
#include "engine/render/effects/SpriteLook.h"
#include "engine/render/model/Model.h"
#include "engine/scene/Random.h"

#include <optional>
#include <span>

struct Particle {
    // In the world, or in the object's space if the system is Local.
    glm::vec3 Position{0};
    glm::vec3 Velocity{0};
    // Euler angles. A sprite uses only z.
    glm::vec3 Rotation{0};
    glm::vec3 Spin{0};
    Color StartColor;
    float StartSize = 1;
    float StartLifetime = 1;
    // The particle is removed once this is not above 0.
    float RemainingLifetime = 1;
};

// Emits, moves and draws particles, on scaled time and with or without a window. docs/models.md explains
// the settings; each pair is the least and the greatest of a random value.
class ParticleSystem : public Renderer {
public:
    int MaxParticles = 200;
    int Burst = 0;
    float Rate = 0;
    float Duration = 1;
    bool Looping = false;
    bool PlayOnEnable = true;
    bool Local = false;

    glm::vec2 Lifetime{1};
    glm::vec2 Size{0.2f};
    glm::vec2 Speed{0};
    glm::vec2 Spin{0};
    float Spread = 180;
    glm::vec3 Area{0};
    bool Rim = false;
    float Outward = 0;
    float Orbit = 0;
    float Gravity = 0;
    float Drag = 0;
    bool Bounces = false;

    std::vector<Color> Colors;
    std::optional<Color> EndColor;
    Curve SizeOverLife = Curve::Linear(0.5f, 1, 1, 0);
    Curve AlphaOverLife = Curve::Linear(0, 1, 1, 1);
    SpriteLook Look;
    SpriteFacing Facing = SpriteFacing::Camera;
    float Stretch = 0;
    ModelAsset Model;

    // These three also reach the systems below this one. Stopping lets the live particles run out.
    void Play();
    void Stop();
    void SetSimulationSpeed(float speed);

    bool IsPlaying() const { return _playing; }
    float SimulationSpeed() const { return _simulationSpeed; }
    // While this is off, a playing system makes no particles of its own accord.
    bool IsEmitting() const { return _emitting; }
    void SetEmitting(bool emitting) { _emitting = emitting; }

    // Adds a particle with the system's settings, for the caller to change. Null if the system is full.
    Particle* Emit();
    // The live particles, oldest first, to read or to change.
    std::span<Particle> Particles() { return _particles; }

    void Submit(DrawList& list) override;

    static constexpr auto Fields(auto field) {
        using S = ParticleSystem;
        return std::tuple_cat(Renderer::Fields(field), std::tuple{field("MaxParticles", &S::MaxParticles),
                                                                  field("Burst", &S::Burst),
                                                                  field("Rate", &S::Rate),
                                                                  field("Duration", &S::Duration),
                                                                  field("Looping", &S::Looping),
                                                                  field("PlayOnEnable", &S::PlayOnEnable),
                                                                  field("Local", &S::Local),
                                                                  field("Emitting", &S::_emitting),
                                                                  field("Lifetime", &S::Lifetime),
                                                                  field("Size", &S::Size),
                                                                  field("Speed", &S::Speed),
                                                                  field("Spin", &S::Spin),
                                                                  field("Spread", &S::Spread),
                                                                  field("Area", &S::Area),
                                                                  field("Rim", &S::Rim),
                                                                  field("Outward", &S::Outward),
                                                                  field("Orbit", &S::Orbit),
                                                                  field("Gravity", &S::Gravity),
                                                                  field("Drag", &S::Drag),
                                                                  field("Bounces", &S::Bounces),
                                                                  field("Colors", &S::Colors),
                                                                  field("EndColor", &S::EndColor),
                                                                  field("SizeOverLife", &S::SizeOverLife),
                                                                  field("AlphaOverLife", &S::AlphaOverLife),
                                                                  field("Look", &S::Look),
                                                                  field("Facing", &S::Facing),
                                                                  field("Stretch", &S::Stretch),
                                                                  field("Model", &S::Model)});
    }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLateFrame() override;

    void Restart();
    void EmitDue(float seconds);
    void Move(Particle& particle, float seconds) const;
    void SubmitParticle(DrawList& list, const Particle& particle) const;
    float Roll(glm::vec2 range) { return _random.Range(range.x, range.y); }

    std::vector<Particle> _particles;
    RandomGenerator _random;
    bool _playing = false;
    bool _emitting = true;
    bool _burstIsDue = false;
    float _simulationSpeed = 1;
    float _elapsed = 0;
    // The particles, and the fraction of one, that are still to be emitted.
    float _owed = 0;
};
