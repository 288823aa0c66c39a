#pragma once

#include "engine/scene/Scene.h"

namespace Qel {
class Unit;
}

// Something on the ground that a unit can pick up.
class Pickable : public Component {
public:
    struct Events {
        static inline GlobalEvent<Pickable&> onRegistred;
        static inline GlobalEvent<Pickable&> onUnregistred;
        // Raised by the pickable when a unit touches it.
        static inline GlobalEvent<Qel::Unit&, Pickable&> onPicked;
    };

    template <std::derived_from<Pickable> T>
    static T& Create(const T& pickableTemplate, glm::vec3 position, glm::quat rotation) {
        return Instantiate(pickableTemplate, position, rotation);
    }

    // What happens to the unit that takes it.
    virtual void Cast(Qel::Unit& target) = 0;

protected:
    void OnCreate() override { Events::onRegistred.Raise(*this); }
    void OnDestroy() override { Events::onUnregistred.Raise(*this); }
};

// The base of the models that are shown inside pickables.
class PickableModelController : public Component {};
