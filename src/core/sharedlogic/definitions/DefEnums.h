/*
 * Declares the enumerations that occur in definition cells, each with a table that pairs members
 * with their text. The overload of EnumNames is picked by the type of its argument, whose value is
 * not used. DefsParser reads a cell by looking its text up among the names and writes a member
 * back by its name. Cells may also hold the values as numbers, so both the spelling and the order
 * of members are part of the data format.
 */
#pragma once

#include "base/EnumNames.h"

#include <string_view>

// The enumerations and reserved words of the definition pages.

enum class UnitAttributes { Vitality, Strength, Agility, Spirit };

constexpr auto EnumNames(UnitAttributes) {
    using enum UnitAttributes;
    // Lookup is exact, case included: "Strength" reads as 1, while "strength" is refused.
    return NameTable<UnitAttributes>(
        {{Vitality, "Vitality"}, {Strength, "Strength"}, {Agility, "Agility"}, {Spirit, "Spirit"}});
}

enum class UnitProperties { MoveSpeed, AttackPower, AttackSpeed, Crit, Evasion, Defence };

constexpr auto EnumNames(UnitProperties) {
    using enum UnitProperties;
    return NameTable<UnitProperties>({{MoveSpeed, "MoveSpeed"},
                                      {AttackPower, "AttackPower"},
                                      {AttackSpeed, "AttackSpeed"},
                                      {Crit, "Crit"},
                                      {Evasion, "Evasion"},
                                      {Defence, "Defence"}});
}

// An empty cell reads as Health, not Unidentified, because the parser takes the smallest value
// that is not negative.
enum class UnitResources { Unidentified = -1, Health, Mana };

constexpr auto EnumNames(UnitResources) {
    using enum UnitResources;
    return NameTable<UnitResources>({{Unidentified, "Unidentified"}, {Health, "Health"}, {Mana, "Mana"}});
}

// The kinds of action that a model can play.
enum class UnitActionTags { Melee, Range, Special, Spell, Channel, Work };

constexpr auto EnumNames(UnitActionTags) {
    using enum UnitActionTags;
    return NameTable<UnitActionTags>({{Melee, "Melee"},
                                      {Range, "Range"},
                                      {Special, "Special"},
                                      {Spell, "Spell"},
                                      {Channel, "Channel"},
                                      {Work, "Work"}});
}

// The places on a model to which things are attached.
enum class UnitKeyPoints {
    // Has to be written out as "None" or -1, because an empty cell gives Origin, which is 0.
    None = -1,
    Origin,
    Overhead,
    Chest,
    Head,
    HandR,
    HandL,
    ProjectileOrigin,
    LegR,
    LegL
};

constexpr auto EnumNames(UnitKeyPoints) {
    using enum UnitKeyPoints;
    return NameTable<UnitKeyPoints>({{None, "None"},
                                     {Origin, "Origin"},
                                     {Overhead, "Overhead"},
                                     {Chest, "Chest"},
                                     {Head, "Head"},
                                     {HandR, "HandR"},
                                     {HandL, "HandL"},
                                     {ProjectileOrigin, "ProjectileOrigin"},
                                     {LegR, "LegR"},
                                     {LegL, "LegL"}});
}

enum class DamageTypes { Physical, Magical };

constexpr auto EnumNames(DamageTypes) {
    using enum DamageTypes;
    return NameTable<DamageTypes>({{Physical, "Physical"}, {Magical, "Magical"}});
}

// Numbers run on from NONE at -1, so Weapon is 1 and Unit is 9. A member put in the middle would
// change what the numbers after it mean in existing cells.
enum class EqpSlotTypes {
    NONE = -1,
    ANY,
    Weapon,
    Body,
    ToolLumber,
    ToolMine,
    ToolPlant,
    Finger,
    Neck,
    Supplement,
    Unit
};

constexpr auto EnumNames(EqpSlotTypes) {
    using enum EqpSlotTypes;
    // A member missing here would be written as its number, and its name would be refused on
    // reading.
    return NameTable<EqpSlotTypes>({{NONE, "NONE"},
                                    {ANY, "ANY"},
                                    {Weapon, "Weapon"},
                                    {Body, "Body"},
                                    {ToolLumber, "ToolLumber"},
                                    {ToolMine, "ToolMine"},
                                    {ToolPlant, "ToolPlant"},
                                    {Finger, "Finger"},
                                    {Neck, "Neck"},
                                    {Supplement, "Supplement"},
                                    {Unit, "Unit"}});
}

// Not interchangeable with EqpSlotTypes by a cast: Lumber is 1 here, while ToolLumber is 3 there.
enum class ToolsTypes { NONE = -1, ANY, Lumber, Mine };

constexpr auto EnumNames(ToolsTypes) {
    using enum ToolsTypes;
    return NameTable<ToolsTypes>({{NONE, "NONE"}, {ANY, "ANY"}, {Lumber, "Lumber"}, {Mine, "Mine"}});
}

// Whether a metadata row lists the names of parameters or their types.
enum class TraitMetaTypes { ParamName, ParamType };

constexpr auto EnumNames(TraitMetaTypes) {
    using enum TraitMetaTypes;
    return NameTable<TraitMetaTypes>({{ParamName, "ParamName"}, {ParamType, "ParamType"}});
}

namespace Keywords {

// The id of a row that stands in for all that have none of their own.
inline constexpr std::string_view DEFAULT = "DEFAULT";
// This is text, unlike the NONE members of the enumerations above, which have the value -1 and do
// not compare with a string.
inline constexpr std::string_view NONE = "NONE";
inline constexpr std::string_view PLACEHOLDER = "PLACEHOLDER";

} // namespace Keywords
