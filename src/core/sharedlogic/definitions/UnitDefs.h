#pragma once

#include "core/sharedlogic/definitions/DefEnums.h"

#include <cstdint>
#include <string>
#include <tuple>

// A unit whose progress the profile keeps.
struct HeroDef {
    std::string UnitId;

    static constexpr auto Fields(auto field) {
        using S = HeroDef;
        return std::tuple{field("UnitId", &S::UnitId)};
    }
};

// What one hero level costs and grants. The highest level of the page is the cap.
struct HeroLevelingDef {
    int32_t Level = 0;
    int32_t ExpRequired = 0; // spent to rise from the level below
    int32_t AttributePoints = 0;
    int32_t SkillPoints = 0;

    static constexpr auto Fields(auto field) {
        using S = HeroLevelingDef;
        return std::tuple{field("Level", &S::Level), field("ExpRequired", &S::ExpRequired),
                          field("AttributePoints", &S::AttributePoints),
                          field("SkillPoints", &S::SkillPoints)};
    }
};

// A kind of unit. A "Basic" value holds at level 1 and grows by its "Inc" with every further level.
struct UnitDef {
    std::string Id;
    std::string ModelFilename;
    std::string BasePrefabName;
    int32_t HealthBasic = 0;
    float HealthRegenDelay = 0;
    float HealthRegenRate = 0;
    UnitResources SupplyType = UnitResources::Health; // the second resource, beside health
    int32_t SupplyBasic = 0;
    int32_t SupplyInitial = 0;
    float SupplyRegenDelay = 0;
    float SupplyRegenRate = 0;
    int32_t StrengthBasic = 0;
    int32_t StrengthInc = 0;
    int32_t AgilityBasic = 0;
    int32_t AgilityInc = 0;
    int32_t SpiritBasic = 0;
    int32_t SpiritInc = 0;
    int32_t VitalityBasic = 0;
    int32_t VitalityInc = 0;
    int32_t ExpBasic = 0; // what the hero earns for the kill
    int32_t ExpInc = 0;
    float BodySize = 0;
    float PhysicsMass = 0;
    float MoveSpeed = 3;
    float WalkFactor = 0.3f;
    float Acceleration = 10;
    float Deceleration = 10;
    int32_t Targeting = 0;
    std::string NameKey;
    std::string DescriptionKey;
    std::string IconKey;

    // The value of an attribute at any level, or -1 for a key that names no attribute.
    int32_t GetAttribute(UnitAttributes key, int32_t level) const;

    static constexpr auto Fields(auto field) {
        using S = UnitDef;
        return std::tuple{field("Id", &S::Id),
                          field("ModelFilename", &S::ModelFilename),
                          field("BasePrefabName", &S::BasePrefabName),
                          field("HealthBasic", &S::HealthBasic),
                          field("HealthRegenDelay", &S::HealthRegenDelay),
                          field("HealthRegenRate", &S::HealthRegenRate),
                          field("SupplyType", &S::SupplyType),
                          field("SupplyBasic", &S::SupplyBasic),
                          field("SupplyInitial", &S::SupplyInitial),
                          field("SupplyRegenDelay", &S::SupplyRegenDelay),
                          field("SupplyRegenRate", &S::SupplyRegenRate),
                          field("StrengthBasic", &S::StrengthBasic),
                          field("StrengthInc", &S::StrengthInc),
                          field("AgilityBasic", &S::AgilityBasic),
                          field("AgilityInc", &S::AgilityInc),
                          field("SpiritBasic", &S::SpiritBasic),
                          field("SpiritInc", &S::SpiritInc),
                          field("VitalityBasic", &S::VitalityBasic),
                          field("VitalityInc", &S::VitalityInc),
                          field("ExpBasic", &S::ExpBasic),
                          field("ExpInc", &S::ExpInc),
                          field("BodySize", &S::BodySize),
                          field("PhysicsMass", &S::PhysicsMass),
                          field("MoveSpeed", &S::MoveSpeed),
                          field("WalkFactor", &S::WalkFactor),
                          field("Acceleration", &S::Acceleration),
                          field("Deceleration", &S::Deceleration),
                          field("Targeting", &S::Targeting),
                          field("NameKey", &S::NameKey),
                          field("DescriptionKey", &S::DescriptionKey),
                          field("IconKey", &S::IconKey)};
    }
};

// The factors that turn attributes into properties. The "DEFAULT" row serves units without their own.
struct UnitAttributeDef {
    std::string UnitId;
    int32_t VitalityToHealth = 0;
    float VitalityToDefence = 0;
    int32_t StrengthToApwr = 0;
    float StrengthToCrit = 0;
    float AgilityToAspd = 0;
    float AgilityToEvasion = 0;

    static constexpr auto Fields(auto field) {
        using S = UnitAttributeDef;
        return std::tuple{field("UnitId", &S::UnitId),
                          field("VitalityToHealth", &S::VitalityToHealth),
                          field("VitalityToDefence", &S::VitalityToDefence),
                          field("StrengthToApwr", &S::StrengthToApwr),
                          field("StrengthToCrit", &S::StrengthToCrit),
                          field("AgilityToAspd", &S::AgilityToAspd),
                          field("AgilityToEvasion", &S::AgilityToEvasion)};
    }
};

// Gives a unit one of its attacks.
struct UnitAttackDef {
    std::string UnitId;
    std::string AttackId;

    static constexpr auto Fields(auto field) {
        using S = UnitAttackDef;
        return std::tuple{field("UnitId", &S::UnitId), field("AttackId", &S::AttackId)};
    }
};

// Gives a unit one of its skills.
struct UnitSkillDef {
    std::string UnitId;
    std::string SkillId;
    int32_t MinLevelReq = 0;
    int32_t MaxLevelReq = 0;

    static constexpr auto Fields(auto field) {
        using S = UnitSkillDef;
        return std::tuple{field("UnitId", &S::UnitId), field("SkillId", &S::SkillId),
                          field("MinLevelReq", &S::MinLevelReq), field("MaxLevelReq", &S::MaxLevelReq)};
    }
};
