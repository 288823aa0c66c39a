#pragma once

#include "engine/physics/Collider.h"
#include "rules/storage/ItemData.h"
#include "units/effects/Pickable.h"

class ItemModelController;
class Rigidbody;
namespace Game {
class Unit;
}

// A stack of items on the ground. It announces each unit that touches it, again and again while the
// unit stays; the inventory does the taking.
class PickableItem final : public Pickable, public ITriggerListener {
public:
    // A new item that is set up, shows its stack and idles.
    static PickableItem& Spawn(const PickableItem& baseTemplate, const ItemData& item,
                               const ItemModelController& modelTemplate, glm::vec3 position,
                               glm::quat rotation);

    // Upright, and turned by a random whole number of degrees.
    static glm::quat RandomYaw();

    void Setup(const ItemData& item, const ItemModelController& modelTemplate);

    ItemModelController& Model() const { return *_modelController; }
    Rigidbody& Body() const { return *_body; }

    // An impulse of direction × force.
    void Launch(glm::vec3 direction, float force);
    void OnTouches(Game::Unit& unit);
    void Cast(Qel::Unit&) override {}

    ItemData data;

    static constexpr auto Fields(auto field) {
        using S = PickableItem;
        return std::tuple{field("Body", &S::_body), field("HitBox", &S::_hitBox),
                          field("ReadyDelay", &S::_readyDelay), field("ModelContainer", &S::_modelContainer)};
    }

private:
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<Rigidbody> _body;
    Ref<Collider> _hitBox;
    Ref<SceneObject> _modelContainer;
    Ref<ItemModelController> _modelController;
    // Seconds from the start during which an item that has been touched cannot be touched again.
    float _readyDelay = 1.2f;
    float _readyTimer = 0;
};
