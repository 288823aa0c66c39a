/*
 * Describes the rows for skills, perks, their metadata and perk effects, pairing each column name
 * with the member that stores it. Every row type except the effect row builds on the same ten text
 * parameters, and inheritance adds further columns. A static Fields function calls the given
 * callable once per column and returns the results as a tuple; a derived type joins its base's
 * tuple with its own, so inherited columns come first. The parameters stay plain text here, and
 * the metadata rows carry the names that give them meaning.
 */
#pragma once

#include "core/sharedlogic/definitions/DefEnums.h"

#include <array>
#include <cstdint>
#include <string>
#include <tuple>

// The ten free columns of every skill, perk and metadata row.
struct TraitParameters {
    std::string Param0;
    std::string Param1;
    std::string Param2;
    std::string Param3;
    std::string Param4;
    std::string Param5;
    std::string Param6;
    std::string Param7;
    std::string Param8;
    std::string Param9;

    // Copies the strings in numeric order, so element 3 is Param3, and changing the array leaves
    // the row as it was. A parameter left blank still keeps its place as an empty string.
    std::array<std::string, 10> Parameters() const {
        return {Param0, Param1, Param2, Param3, Param4, Param5, Param6, Param7, Param8, Param9};
    }

    static constexpr auto Fields(auto field) {
        using S = TraitParameters;
        return std::tuple{field("Param0", &S::Param0), field("Param1", &S::Param1),
                          field("Param2", &S::Param2), field("Param3", &S::Param3),
                          field("Param4", &S::Param4), field("Param5", &S::Param5),
                          field("Param6", &S::Param6), field("Param7", &S::Param7),
                          field("Param8", &S::Param8), field("Param9", &S::Param9)};
    }
};

// A skill or perk: the class that implements it, and the values of that class's tuning fields.
struct TraitDef : TraitParameters {
    std::string Id;
    std::string Class;

    // Makes the whole family polymorphic, so a skill or perk can be destroyed through a TraitDef
    // pointer. Declaring it also suppresses the implicit move operations of TraitDef, so moving a
    // row copies this part.
    virtual ~TraitDef() = default;

    static constexpr auto Fields(auto field) {
        using S = TraitDef;
        // The pointers from the base keep the type of a TraitParameters member, so the callable
        // must accept members of more than one class.
        return std::tuple_cat(TraitParameters::Fields(field),
                              std::tuple{field("Id", &S::Id), field("Class", &S::Class)});
    }
};

// Adds to a trait what active and passive skills have in common. The four target flags start out
// false, so a row has to switch on each one it wants.
struct SkillDef : TraitDef {
    bool TargetDead = false;
    bool TargetAlive = false;
    bool TargetEnemies = false;
    bool TargetAllies = false;
    std::string VisualsId;
    std::string SoundEffectKey;
    int32_t Cost = 0; // paid from the second resource of the caster
    float Cooldown = 0;
    float Range = 0;
    int32_t MaxCharges = 0;
    std::string NameKey;
    std::string DescriptionKey;
    std::string IconKey;

    static constexpr auto Fields(auto field) {
        using S = SkillDef;
        // A column missing here is simply not passed to the callable, with no compile error. The
        // tuple has 10 + 2 + 13 = 25 entries.
        return std::tuple_cat(
            TraitDef::Fields(field),
            std::tuple{field("TargetDead", &S::TargetDead), field("TargetAlive", &S::TargetAlive),
                       field("TargetEnemies", &S::TargetEnemies), field("TargetAllies", &S::TargetAllies),
                       field("VisualsId", &S::VisualsId), field("SoundEffectKey", &S::SoundEffectKey),
                       field("Cost", &S::Cost), field("Cooldown", &S::Cooldown), field("Range", &S::Range),
                       field("MaxCharges", &S::MaxCharges), field("NameKey", &S::NameKey),
                       field("DescriptionKey", &S::DescriptionKey), field("IconKey", &S::IconKey)});
    }
};

struct ActiveSkillDef : SkillDef {
    UnitActionTags AnimationTag = UnitActionTags::Melee;
    bool SpecificVariation = false;
    int32_t VariationIndex = 0;
    int32_t AIPriority = 0;

    static constexpr auto Fields(auto field) {
        using S = ActiveSkillDef;
        return std::tuple_cat(SkillDef::Fields(field),
                              std::tuple{field("AnimationTag", &S::AnimationTag),
                                         field("SpecificVariation", &S::SpecificVariation),
                                         field("VariationIndex", &S::VariationIndex),
                                         field("AIPriority", &S::AIPriority)});
    }
};

// Inherits Fields unchanged, so its columns are those of SkillDef, yet it remains a distinct type
// for templates. A member added here would need a Fields of its own, which hides the inherited
// one.
struct PassiveSkillDef : SkillDef {};

struct PerkDef : TraitDef {
    int32_t Cooldown = 0; // seconds
    std::string NameKey;
    std::string DescriptionKey;
    std::string IconKey;

    static constexpr auto Fields(auto field) {
        using S = PerkDef;
        return std::tuple_cat(TraitDef::Fields(field),
                              std::tuple{field("Cooldown", &S::Cooldown), field("NameKey", &S::NameKey),
                                         field("DescriptionKey", &S::DescriptionKey),
                                         field("IconKey", &S::IconKey)});
    }
};

struct ActivePerkDef : PerkDef {};

struct PassivePerkDef : PerkDef {};

// Names the tuning fields of a skill or perk class, in the order in which its rows give their values.
struct TraitMetaDef : TraitParameters {
    using Types = TraitMetaTypes;

    std::string Class;
    Types Type = Types::ParamName;
    int32_t ValueIndex = -1;          // the parameter that holds the trait's value, if any
    int32_t ValueBehaviourIndex = -1; // the parameter that says how the value applies, if any

    // Parameters come first here too, so Param0 to Param9 stand at the same tuple positions as in
    // a skill or perk row.
    static constexpr auto Fields(auto field) {
        using S = TraitMetaDef;
        return std::tuple_cat(TraitParameters::Fields(field),
                              std::tuple{field("Class", &S::Class), field("Type", &S::Type),
                                         field("ValueIndex", &S::ValueIndex),
                                         field("ValueBehaviourIndex", &S::ValueBehaviourIndex)});
    }
};

struct SkillMetaDef : TraitMetaDef {};

struct PerkMetaDef : TraitMetaDef {};

// An effect that a perk shows on the model of its unit.
struct PerkVfxDef {
    std::string PerkId;
    std::string File;
    UnitKeyPoints KeyPoint = UnitKeyPoints::Origin;
    bool Stick = false; // moves with the key point

    static constexpr auto Fields(auto field) {
        using S = PerkVfxDef;
        return std::tuple{field("PerkId", &S::PerkId), field("File", &S::File),
                          field("KeyPoint", &S::KeyPoint), field("Stick", &S::Stick)};
    }
};
