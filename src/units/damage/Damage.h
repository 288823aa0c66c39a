#pragma once

#include "base/Ref.h"
#include "core/sharedlogic/definitions/DefEnums.h"

#include <glm/glm.hpp>

#include <utility>

class Component;

// One hit, from a sword's swing to the clean-up after a night.
struct Damage {
    using Types = DamageTypes;
    struct Result;

    Damage(float value, Types type, Ref<Component> source = nullptr)
        : value(value), type(type), source(std::move(source)) {}
    Damage(float value, glm::vec3 point, float pushPower, Types type, Ref<Component> source)
        : value(value), type(type), source(std::move(source)), point(point), pushPower(pushPower) {}

    bool isCritical = false;
    float value;
    Types type;
    // Who dealt it, if anyone did and still exists: `damage.source.As<Qel::Unit>()`.
    Ref<Component> source;
    // The victim is pushed away from here.
    glm::vec3 point{0};
    float pushPower = 0;
};

// What became of a hit.
struct Damage::Result {
    enum class Types { Undamageable = -1, Success, Miss };

    explicit Result(const Damage& incoming) : damage(incoming.value, incoming.type, incoming.source) {}

    bool targetDied = false;
    Types type = Types::Success;
    // A working copy, whose value is what the target finally lost.
    Damage damage;
};
