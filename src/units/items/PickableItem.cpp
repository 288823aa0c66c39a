/*
 * Puts a stack of items into the world and reports the units that touch it. Spawn builds the
 * object and Setup gives it data and a model; after that a touch goes from OnTriggerEnter to
 * OnTouches, which raises onPicked and switches the hit box off. OnFrame switches it on again once
 * the ready timer has run out.
 */
#include "units/items/PickableItem.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Random.h"
#include "units/effects/SimplePickableAnimator.h"
#include "units/items/ItemModelController.h"
#include "units/unit/GameUnit.h"
#include "units/unit/UnitTime.h"

PickableItem& PickableItem::Spawn(const PickableItem& baseTemplate, const ItemData& item,
                                  const ItemModelController& modelTemplate, glm::vec3 position,
                                  glm::quat rotation) {
    PickableItem& pickable = Create(baseTemplate, position, rotation);
    // Model() dereferences the controller that Setup creates, so Setup comes first.
    pickable.Setup(item, modelTemplate);
    pickable.Model().Animator().SetEnabled(true);
    pickable.Model().DisplayStack(item.stack);
    return pickable;
}

glm::quat PickableItem::RandomYaw() {
    return AngleAxis(static_cast<float>(Random::Range(-180, 180)), Axis::Up);
}

void PickableItem::Setup(const ItemData& item, const ItemModelController& modelTemplate) {
    Object().SetName(item.id);
    data = item;
    _modelController = &Instantiate(modelTemplate, &*_modelContainer);
    _modelController->Object().SetName("Model");
    _hitBox->SetEnabled(true);
}

void PickableItem::Launch(glm::vec3 direction, float force) {
    _body->AddImpulse(direction * force);
}

void PickableItem::OnStart() {
    _readyTimer = _readyDelay;
}

// The timer runs from the start, not from the touch: with a delay of 1.2, a touch at 0.5 seconds
// leaves the hit box off until about 1.2.
void PickableItem::OnFrame() {
    if (_readyTimer > 0)
        _readyTimer -= UnitTime::FrameDelta();
    else if (!_hitBox->IsEnabled())
        _hitBox->SetEnabled(true);
}

void PickableItem::OnTriggerEnter(Collider& other) {
    if (auto* unit = other.Object().GetComponent<Game::Unit>())
        OnTouches(*unit);
}

void PickableItem::OnTouches(Game::Unit& unit) {
    Events::onPicked.Raise(unit, *this);
    _hitBox->SetEnabled(false);
    Cast(unit);
}
