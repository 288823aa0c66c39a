#pragma once

#include "engine/scene/Component.h"

#include <glm/glm.hpp>

#include <vector>

class IDamageable;

// The sphere in front of a unit's model in which its melee swings land.
class DamageAreaController final : public Component {
public:
    // All that can be hit in the sphere now, each once. The list is the caller's, since a hit may set
    // off another swing or destroy what is still to be hit.
    std::vector<Ref<IDamageable>> Damageables() const;

    static constexpr auto Fields(auto field) {
        using S = DamageAreaController;
        return std::tuple{field("AttackRadius", &S::_attackRadius), field("Offset", &S::_offset)};
    }

private:
    float _attackRadius = 1;
    // In world axes: it does not turn with the model.
    glm::vec3 _offset{0, 0, 1};
};
