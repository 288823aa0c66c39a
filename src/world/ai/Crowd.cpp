#include "world/ai/Crowd.h"

#include "base/Global.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "units/damage/Team.h"
#include "units/unit/Unit.h"

namespace {

// Closer than this, as a unit is to itself, there is no direction to push in.
constexpr float LeastDistance = 1e-5f;

Global<Crowd> crowd;

} // namespace

Crowd& Crowd::OfThisFrame() {
    if (crowd->_frame != Time::FrameCount())
        crowd->Gather();
    return *crowd;
}

void Crowd::Gather() {
    _frame = Time::FrameCount();
    _positions.clear();
    _teams.clear();
    for (const Qel::Unit* unit : Qel::Unit::Instances()) {
        if (unit->HitBox() && unit->HitBox()->IsActiveAndEnabled()) {
            _positions.push_back(unit->Position());
            _teams.push_back(unit->Team());
        }
    }
    _near.resize(_positions.size());
}

glm::vec3 Crowd::PushOn(const Qel::Unit& unit, float radius) {
    const glm::vec3 position = unit.Position();
    // Without a branch, which the processor could not foresee.
    size_t count = 0;
    for (uint32_t other = 0; other < _positions.size(); ++other) {
        const glm::vec3 offset = _positions[other] - position;
        _near[count] = other;
        count += glm::dot(offset, offset) < radius * radius;
    }

    const Team* team = unit.Team();
    glm::vec3 push(0);
    for (const uint32_t other : std::span(_near).first(count)) {
        const glm::vec3 offset = _positions[other] - position;
        const float distance = glm::length(offset);
        if (distance > LeastDistance && !Team::IsEnemyWith(team, _teams[other]))
            push -= offset / distance * (1 - distance / radius);
    }
    return push;
}
