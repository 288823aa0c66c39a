#pragma once

#include <glm/glm.hpp>

#include <string>

// Whatever drops products when it is hit.
class IHarvestable {
public:
    virtual ~IHarvestable() = default;

    virtual const std::string& DefId() const = 0;
    virtual bool IsHarvestable() const = 0;
    virtual void SpendDurability(float pct) = 0;

    // Products appear on a level circle above the origin.
    virtual glm::vec3 ProductOrigin() const = 0;
    virtual float ProductSpawnRadius() const = 0;
    virtual float ProductSpawnHeight() const = 0;
};
