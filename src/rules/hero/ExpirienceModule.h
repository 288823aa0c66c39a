#pragma once

#include "core/sharedlogic/definitions/DefTable.h"
#include "core/sharedlogic/definitions/UnitDefs.h"
#include "core/sharedlogic/runtime/SharedLogicModule.h"
#include "rules/hero/ExpirienceModuleState.h"

#include <array>

// Keeps every hero's level, experience, attributes and unspent points. For an unknown hero or an
// attribute that is not tracked, queries give -1 and commands do nothing.
class ExpirienceModule : public SharedLogicModule<ExpirienceModuleState> {
public:
    static constexpr std::string_view TypeName = "ExpirienceModule";
    // The attributes that a hero can put points into.
    static constexpr std::array AttributesList{UnitAttributes::Vitality, UnitAttributes::Strength,
                                               UnitAttributes::Agility};

    using SharedLogicModule::SharedLogicModule;

    // Each event carries the hero's unit id and the new value. They arrive in this order.
    ScheduledAction<std::string, int32_t> onLevelChanged{ScheduledActionCaller()};
    // Only for levels earned by experience, and once however many they were.
    ScheduledAction<std::string, int32_t> onLevelUp{ScheduledActionCaller()};
    ScheduledAction<std::string, int32_t> onExpirienceChanged{ScheduledActionCaller()};
    ScheduledAction<std::string, int32_t> onAttributePointsChanged{ScheduledActionCaller()};
    ScheduledAction<std::string, UnitAttributes, int32_t> onAttributeChanged{ScheduledActionCaller()};

    // The highest level of the leveling page, or 20 before a shared logic has been built.
    static int32_t LevelMax();

    int32_t GetLevel(const std::string& unitId) const;
    int32_t GetExpirience(const std::string& unitId) const;
    int32_t GetAttributePoints(const std::string& unitId) const;
    int32_t GetAttribute(const std::string& unitId, UnitAttributes attribute) const;

    // A level without a row of its own uses that of the highest level.
    const HeroLevelingDef& GetLevelingDef(int32_t level) const;
    // What it costs to rise to the level from the one below.
    int32_t GetExpirienceRequired(int32_t level) const;
    // Whether `exp` pays for rising to `level`. The difference is what it falls short by.
    bool CanLevelUp(int32_t level, int32_t exp, int32_t& expDifference) const;

    void OnDependenciesResolved() override;

    static constexpr auto Dependencies(auto field) {
        using S = ExpirienceModule;
        return std::tuple{field("_heroDefs", &S::_heroDefs),
                          field("_heroLevelingDefs", &S::_heroLevelingDefs)};
    }

private:
    friend class SharedLogicCore;

    // The two commands of ordinary play.
    void ConsumeExpirience(const std::string& unitId, int32_t increment);
    void SpendAttributePoints(const std::string& unitId, UnitAttributes attribute, int32_t points);

    // Direct commands. They know no cap and earn no levels, and throw if a value overflows.
    void AddLevel(const std::string& unitId, int32_t increment);
    void RemoveLevel(const std::string& unitId, int32_t decrement);
    void SetLevel(const std::string& unitId, int32_t value);
    void AddExpirience(const std::string& unitId, int32_t increment);
    void RemoveExpirience(const std::string& unitId, int32_t decrement);
    void SetExpirience(const std::string& unitId, int32_t value);
    void AddAttributePoints(const std::string& unitId, int32_t increment);
    void RemoveAttributePoints(const std::string& unitId, int32_t decrement);
    void SetAttributePoints(const std::string& unitId, int32_t value);
    void AddAttribute(const std::string& unitId, UnitAttributes attribute, int32_t increment);
    void RemoveAttribute(const std::string& unitId, UnitAttributes attribute, int32_t decrement);
    void SetAttribute(const std::string& unitId, UnitAttributes attribute, int32_t value);

    // Adds the heroes and attributes that the data has gained since the state was saved.
    void CheckDefaultState() override;

    void StoreLevel(const std::string& unitId, int64_t value);
    void StoreExpirience(const std::string& unitId, int64_t value);
    void StoreAttributePoints(const std::string& unitId, int64_t value);
    void StoreAttribute(const std::string& unitId, UnitAttributes attribute, int64_t value);

    const HeroLevelingDef& HighestLevelingDef() const;

    std::shared_ptr<const DefTable<HeroDef>> _heroDefs;
    std::shared_ptr<const DefTable<HeroLevelingDef>> _heroLevelingDefs;
};
