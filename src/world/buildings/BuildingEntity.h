#pragma once

#include "core/di/LazyDependency.h"
#include "units/unit/IFocusable.h"
#include "world/buildings/IResourceReciever.h"
#include "world/location/EnvironmentEntityBase.h"

class BuildingsModule;
class Definitions;
class LootManager;

// A building or its site, which the hero raises and improves by throwing resources into it.
class BuildingEntity : public EnvironmentEntityBase<BuildingState>,
                       public IFocusable,
                       public IResourceReciever {
public:
    // With the new level, ahead of the other events: its handlers still see the old status and DefId.
    Event<int> OnLevelChanged;

    const std::string& DefId() const { return _defId; }
    // Summed over all levels.
    const std::vector<ResourceInvestData>& ResourceInvests() const { return _resourceInvests; }
    bool Built() const { return _status == BuildingState::Built; }
    // 0 until it is built.
    int BuildingLevel() const { return _buildingLevel; }
    // The highest level that resources can buy.
    int BuildingLevelMax() const;
    bool BuildingIsLocked() const;
    bool LevelUpIsLocked() const;
    bool CanGainExperience() const;

    // For developers: builds it at no cost.
    void BuildForce();

    BuildingState GetState() const override;

    SceneObject& GetSceneObject() const override { return Object(); }
    bool IsAvailable() const override { return true; }
    glm::vec3 WorldPosition() const override { return Object().Position(); }
    glm::vec3 CircleWidgetPosition() const override { return _focusPoint->Position(); }
    float CircleWidgetRadius() const override { return _focusWidgetScale; }

    const std::string& Id() const override { return GuidId(); }
    bool CanReceive() const override;
    SceneObject& ReceiveTransform() const override { return Object(); }
    // Throws all that the inventory can give, whatever is listed.
    void InvestResources(Qel::Unit& investor, std::span<const ResourceInvestData> ignored) override;

    static constexpr auto Fields(auto field) {
        using S = BuildingEntity;
        return std::tuple_cat(EnvironmentEntityBase::Fields(field),
                              std::tuple{field("DefId", &S::_defId), field("FocusPoint", &S::_focusPoint),
                                         field("FocusWidgetScale", &S::_focusWidgetScale)});
    }

    static constexpr auto Dependencies(auto field) {
        return std::tuple{field("Defs", &BuildingEntity::_defs)};
    }

private:
    void OnInitialize() override;
    void Refresh(const BuildingState& state) override;

    std::shared_ptr<Definitions> _defs;
    LazyDependency<LootManager> _lootManager;
    LazyDependency<BuildingsModule> _buildingsModule;

    std::string _defId;
    std::vector<ResourceInvestData> _resourceInvests;
    int _buildingLevel = 0;
    Ref<SceneObject> _focusPoint;
    float _focusWidgetScale = 1;
};
