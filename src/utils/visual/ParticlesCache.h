#pragma once

#include "engine/maths/Color.h"
#include "engine/scene/Component.h"

#include <map>
#include <memory>
#include <vector>

class ParticleSystem;

// One instance of a cached effect. Its owner keeps it up to date, and ends it by setting Killed.
struct ParticlesCacheReference {
    glm::vec3 Position{0};
    // Euler angles.
    glm::vec3 Rotation{0};
    bool Killed = false;
    bool ApplyRotation = false;
    bool AutoRespawn = false;
    Color StartColor = Color::Clear;
    float StartSize = 0;
    bool ApplyStartSize = false;
};

// Draws many instances of a small effect as single particles of one shared system. Each child of its
// object is such a system, named after its effect.
class ParticlesCache : public Component {
public:
    // Null, and an error in the log, for an unknown effect.
    std::shared_ptr<ParticlesCacheReference> AddParticle(const std::string& particleSystemName,
                                                         glm::vec3 position, glm::vec3 rotation,
                                                         bool applyRotation, Color color);

    // The last element takes the place of the removed one.
    template <typename T>
    static void FastRemove(std::vector<T>& list, size_t index) {
        std::swap(list.at(index), list.back());
        list.pop_back();
    }

private:
    // Particle i of the system shows reference i.
    struct PartcilesCacheMapEntry {
        Ref<ParticleSystem> System;
        std::vector<std::shared_ptr<ParticlesCacheReference>> References;
    };

    void OnCreate() override;
    void OnLateFrame() override;

    static void Update(PartcilesCacheMapEntry& entry);

    std::map<std::string, PartcilesCacheMapEntry> _cache;
};

// While enabled, shows one instance of a cached effect where its object is. Unless it is given a cache it
// uses the registered one.
class ParticlesCacheProxy : public Component {
public:
    bool AutoRespawn = false;
    Color StartColor;
    float StartSize = 1;
    bool ApplyStartSize = true;

    static constexpr auto Fields(auto field) {
        using S = ParticlesCacheProxy;
        return std::tuple{field("AutoRespawn", &S::AutoRespawn),
                          field("_particlesCache", &S::_particlesCache),
                          field("_particleSystemName", &S::_particleSystemName),
                          field("ParticleSystemName", &S::_particleSystemName),
                          field("_applyRotation", &S::_applyRotation),
                          field("StartColor", &S::StartColor),
                          field("StartSize", &S::StartSize),
                          field("ApplyStartSize", &S::ApplyStartSize)};
    }

protected:
    void UpdateReference(Color color, float size) const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override { UpdateReference(StartColor, StartSize); }

    Ref<ParticlesCache> _particlesCache;
    std::string _particleSystemName;
    bool _applyRotation = false;
    std::shared_ptr<ParticlesCacheReference> _particlesCacheReference;
};
