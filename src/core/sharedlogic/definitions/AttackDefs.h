/*
 * Describes attacks as data rows with default values: a common base and one derived type each for
 * melee and ranged attacks. Each type's static Fields function passes the column names and member
 * pointers to a caller's functor, and the derived ones put the base's columns before their own.
 * Those functions are not virtual, so generic code must know the concrete type to get all of its
 * columns.
 */
#pragma once

#include "core/sharedlogic/definitions/DefEnums.h"

#include <cstdint>
#include <string>
#include <tuple>

// What melee and ranged attacks share. A dynamic_cast tells which of the two a row is.
struct AttackDef {
    std::string Id;
    float Cooldown = 0.3f;
    float Range = 0;
    int32_t DamageValue = 1;
    DamageTypes DamageType = DamageTypes::Physical;
    float PushPower = 0;
    std::string HitEffectId;
    std::string SoundEffectId;
    std::string NameKey;
    std::string DescriptionKey;
    std::string IconKey;

    // Makes the type polymorphic, which dynamic_cast needs, and lets a derived row be deleted
    // through a pointer to AttackDef.
    virtual ~AttackDef() = default;

    static constexpr auto Fields(auto field) {
        using S = AttackDef;
        return std::tuple{field("Id", &S::Id),
                          field("Cooldown", &S::Cooldown),
                          field("Range", &S::Range),
                          field("DamageValue", &S::DamageValue),
                          field("DamageType", &S::DamageType),
                          field("PushPower", &S::PushPower),
                          field("HitEffectId", &S::HitEffectId),
                          field("SoundEffectId", &S::SoundEffectId),
                          field("NameKey", &S::NameKey),
                          field("DescriptionKey", &S::DescriptionKey),
                          field("IconKey", &S::IconKey)};
    }
};

struct MeleeAttackDef : AttackDef {
    float Arc = 110; // degrees

    static constexpr auto Fields(auto field) {
        using S = MeleeAttackDef;
        // This Fields hides the base's, so the base's must be called by name or its 11 columns
        // would be missing.
        return std::tuple_cat(AttackDef::Fields(field), std::tuple{field("Arc", &S::Arc)});
    }
};

struct RangeAttackDef : AttackDef {
    std::string ProjectilePrefabName;
    bool Collides = true;
    float PrecisionBuffer = 1;
    float ProjectileSpeed = 10;
    float ProjectileArc = 2;
    bool Explodes = false;
    // Starts at 2 although Explodes starts false, so a radius above zero does not by itself mean
    // an explosion.
    float ExplosionRadius = 2;

    static constexpr auto Fields(auto field) {
        using S = RangeAttackDef;
        return std::tuple_cat(
            AttackDef::Fields(field),
            std::tuple{field("ProjectilePrefabName", &S::ProjectilePrefabName),
                       field("Collides", &S::Collides), field("PrecisionBuffer", &S::PrecisionBuffer),
                       field("ProjectileSpeed", &S::ProjectileSpeed),
                       field("ProjectileArc", &S::ProjectileArc), field("Explodes", &S::Explodes),
                       field("ExplosionRadius", &S::ExplosionRadius)});
    }
};
