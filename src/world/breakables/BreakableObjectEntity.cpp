/*
 * Turns hits on a scene object into products and a count of shots, and carries the object through
 * breaking and renewal. A hit enters by a TakeDamage overload or SpendDurability, spawns products,
 * tells the listeners and then takes a shot; the last shot leads to Break. Break and TryToRenew
 * send commands to the shared logic, and OnObjectRenew answers the module's event by making the
 * object whole. The dependencies have to be in place before the object is enabled or hit.
 */
#include "world/breakables/BreakableObjectEntity.h"

#include "app/resources/AssetsContainer.h"
#include "app/resources/ResourceLoaderService.h"
#include "app/scene/HeroProvider.h"
#include "backbone/commands/SharedLogicCommand.h"
#include "base/Log.h"
#include "base/Rounding.h"
#include "base/UtcClock.h"
#include "core/di/ContainerHolder.h"
#include "core/sharedlogic/definitions/Definitions.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "rules/world/BreakableObjectsModule.h"
#include "units/hero/FocusUtils.h"
#include "units/items/ItemModelController.h"
#include "units/items/PickableItem.h"
#include "units/unit/GameUnit.h"
#include "utils/maths/MathUtils.h"

namespace {

constexpr float SpawnRadiusVariation = 0.2f;
constexpr float SpawnHeightVariation = 0.2f;
constexpr float ProductGrowSeconds = 1;

// With the entity's radius of 2 and height of 1.5, products land on a circle of radius 1.8 to 2.2,
// raised 1.3 to 1.7 above the origin.
glm::vec3 DrawProductPosition(const IHarvestable& source) {
    const float radius =
        source.ProductSpawnRadius() + Random::Range(-SpawnRadiusVariation, SpawnRadiusVariation);
    const float height =
        source.ProductSpawnHeight() + Random::Range(-SpawnHeightVariation, SpawnHeightVariation);
    const float degrees = Random::Range(-180, 180);
    return MathUtils::PositionOnCircle3D(source.ProductOrigin() + Axis::Up * height, degrees, radius);
}

int ProductCount(const HarvestDef& def, float toolEfficacy) {
    // The count is rounded down: for 1 to 4 products, an efficacy halfway between its bounds gives
    // 2.5 and so 2.
    const float share = InverseLerp(def.EfficacyMin, def.EfficacyMax, toolEfficacy);
    return FloorToInt(Lerp<float>(def.ProductMin, def.ProductMax, share));
}

} // namespace

void BreakableObjectEntity::OnInitialize() {
    BuildUp(this);
    // ProductOrigin and CircleWidgetPosition read the focus point without a check, so one is made
    // when the scene sets none.
    if (!_focusPoint)
        _focusPoint = &FocusUtils::CreateFocusPoint(Object());
    _currentShotsToBreak = ShotsToBreak;
}

void BreakableObjectEntity::OnEnable() {
    _breackableModule->OnRenewObject.Subscribe(this, &BreakableObjectEntity::OnObjectRenew);
}

void BreakableObjectEntity::OnDisable() {
    _breackableModule->OnRenewObject.Unsubscribe(this, &BreakableObjectEntity::OnObjectRenew);
}

void BreakableObjectEntity::OnLateFrame() {
    // The frame count is shared, so objects check in the same frame, about every five seconds at
    // 60 frames a second.
    if (Time::FrameCount() % FramesBetweenRenewChecks == 0)
        TryToRenew();
}

float BreakableObjectEntity::NormalizedHealth() const {
    return ShotsToBreak > 0 ? static_cast<float>(_currentShotsToBreak) / ShotsToBreak : 0;
}

Damage::Result BreakableObjectEntity::TakeDamage(const Damage& damage) {
    Damage::Result result(damage);
    if (IsBroken()) {
        result.type = Damage::Result::Types::Undamageable;
        return result;
    }

    OnTryHarvest(*this);
    // Worked out before the shot is taken: with one shot left it is true, and the decrement below
    // then reaches 0 and calls Break.
    result.targetDied = _currentShotsToBreak <= 1;
    OnTakeDamage.Raise(result);
    if (--_currentShotsToBreak <= 0)
        Break();
    return result;
}

void BreakableObjectEntity::TakeDamage() {
    TakeDamage({1, DamageTypes::Physical});
}

void BreakableObjectEntity::SpendDurability(float pct) {
    TakeDamage({static_cast<float>(RoundToInt(ShotsToBreak * pct)), DamageTypes::Physical});
}

void BreakableObjectEntity::Break() {
    if (IsBroken())
        return;
    // Set before the command, so that a second Break from a listener returns at the check above.
    _status = BreakableObjectState::Broken;
    _statusChangedTimeStamp = DeviceClock::UtcNow().Ticks();
    SharedLogicCommand::BreakableObjectsModule::BreakObject(GuidId());
    OnBroken.Raise();
}

void BreakableObjectEntity::TryToRenew() {
    if (!IsBroken())
        return;
    const Game::Unit* hero = FindHero();
    // Without a hero nothing is renewed; at a distance of exactly 20 the object may be.
    if (!hero || glm::distance(WorldPosition(), hero->WorldPosition()) < RenewDistance)
        return;
    if (_breackableModule->CanRenew(GuidId()))
        SharedLogicCommand::BreakableObjectsModule::RenewObject(GuidId());
}

void BreakableObjectEntity::OnObjectRenew(const std::string& guid) {
    // The module's event reaches each enabled object, whichever one was renewed.
    if (guid != GuidId())
        return;
    _status = BreakableObjectState::Intact;
    _currentShotsToBreak = ShotsToBreak;
}

void BreakableObjectEntity::OnTryHarvest(const IHarvestable& source) {
    // A source without a row yields no products, but the hit still takes its shot.
    if (const HarvestDef* def = _defs->HarvestDefs.Find(&HarvestDef::SourceId, source.DefId()))
        CreateProduct(source, *def, 0);
}

PickableItem* BreakableObjectEntity::CreateProduct(const IHarvestable& source, const HarvestDef& def,
                                                   float toolEfficacy) {
    const glm::vec3 position = DrawProductPosition(source);
    const glm::quat rotation = PickableItem::RandomYaw();

    const ItemDef* item = _defs->ItemDefs.Find(&ItemDef::Id, def.ProductId);
    if (!item) {
        Log::Error("{} yields the unknown item \"{}\"", Describe(), def.ProductId);
        return nullptr;
    }
    const ItemModelController* model = ItemModelController::LoadTemplate(*_resourceLoader, *item);
    if (!model)
        return nullptr;

    const ItemData stack{item->Id, ProductCount(def, toolEfficacy), item->Durability};
    PickableItem& product =
        PickableItem::Spawn(*_assets->PickableItemBasePref(), stack, *model, position, rotation);
    // The product starts at nothing and grows to full size over a second.
    product.Model().Object().SetLocalScale(glm::vec3(0));
    product.Model().ScaleAnimated(1, ProductGrowSeconds);
    return &product;
}

BreakableObjectState BreakableObjectEntity::GetState() const {
    BreakableObjectState state = EnvironmentEntityBase::GetState();
    state.DefId = _defId;
    return state;
}

void BreakableObjectEntity::Refresh(const BreakableObjectState& state) {
    EnvironmentEntityBase::Refresh(state);
    _defId = state.DefId.value_or("");
    // Looked up again along with the id, so that Def matches it. The shot count is left as it is.
    _breakableObjectDef = _defs->BreakableObjectDefs.Find(&BreakableObjectDef::Id, _defId);
}
