#pragma once

#include "units/damage/IDamageable.h"
#include "units/unit/IFocusable.h"
#include "world/breakables/IHarvestable.h"
#include "world/location/EnvironmentEntityBase.h"

#include <memory>

class AssetsContainer;
class BreakableObjectsModule;
class Definitions;
class IResourceLoaderService;
class PickableItem;
struct BreakableObjectDef;
struct HarvestDef;

// A tree or a rock. Every hit, however hard, drops products and takes one shot; the last shot breaks it.
// It comes back after its cooldown, but never before the hero's eyes.
class BreakableObjectEntity final : public EnvironmentEntityBase<BreakableObjectState>,
                                    public IDamageable,
                                    public IFocusable,
                                    public IHarvestable {
public:
    static constexpr float RenewDistance = 20;
    static constexpr int FramesBetweenRenewChecks = 300;

    // For each hit on an intact object, before the shot is taken.
    Event<const Damage::Result&> OnTakeDamage;
    // After the refresh and the loot of the break.
    Event<> OnBroken;

    // Null before the first setup, and when the id names no row.
    const BreakableObjectDef* Def() const { return _breakableObjectDef; }
    bool IsBroken() const { return _status != BreakableObjectState::Intact; }
    // The share of its shots that is left.
    float NormalizedHealth() const;

    bool IsAlive() const override { return !IsBroken(); }
    Damage::Result TakeDamage(const Damage& damage) override;
    // A hit from nobody.
    void TakeDamage();
    void Break();
    void TryToRenew();

    void OnTryHarvest(const IHarvestable& source);
    // Null, with a message, when the product has no definition or model.
    PickableItem* CreateProduct(const IHarvestable& source, const HarvestDef& def, float toolEfficacy);

    BreakableObjectState GetState() const override;

    SceneObject& GetSceneObject() const override { return Object(); }
    bool IsAvailable() const override { return !IsBroken(); }
    glm::vec3 WorldPosition() const override { return Object().Position(); }
    glm::vec3 CircleWidgetPosition() const override { return _focusPoint->Position(); }
    float CircleWidgetRadius() const override { return _focusWidgetScale; }

    const std::string& DefId() const override { return _defId; }
    bool IsHarvestable() const override { return !IsBroken(); }
    void SpendDurability(float pct) override;
    glm::vec3 ProductOrigin() const override { return _focusPoint->Position(); }
    float ProductSpawnRadius() const override { return 2; }
    float ProductSpawnHeight() const override { return 1.5f; }

    int ShotsToBreak = 1;

    static constexpr auto Fields(auto field) {
        using S = BreakableObjectEntity;
        return std::tuple_cat(EnvironmentEntityBase::Fields(field),
                              std::tuple{field("DefId", &S::_defId), field("ShotsToBreak", &S::ShotsToBreak),
                                         field("FocusPoint", &S::_focusPoint),
                                         field("FocusWidgetScale", &S::_focusWidgetScale)});
    }

    static constexpr auto Dependencies(auto field) {
        using S = BreakableObjectEntity;
        return std::tuple{field("Defs", &S::_defs), field("BreakableModule", &S::_breackableModule),
                          field("ResourceLoader", &S::_resourceLoader), field("Assets", &S::_assets)};
    }

private:
    void OnInitialize() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    void Refresh(const BreakableObjectState& state) override;

    void OnObjectRenew(const std::string& guid);

    std::shared_ptr<Definitions> _defs;
    std::shared_ptr<BreakableObjectsModule> _breackableModule;
    std::shared_ptr<IResourceLoaderService> _resourceLoader;
    std::shared_ptr<AssetsContainer> _assets;

    std::string _defId;
    Ref<SceneObject> _focusPoint;
    float _focusWidgetScale = 1;
    const BreakableObjectDef* _breakableObjectDef = nullptr;
    // Never stored: it starts full at every load and renewal.
    int _currentShotsToBreak = 0;
};

namespace BreakablesEvents {
// Once the profile has recorded the break.
inline GlobalEvent<BreakableObjectEntity&> onBroken;
} // namespace BreakablesEvents
