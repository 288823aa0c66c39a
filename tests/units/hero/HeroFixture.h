/*
 * Gives the hero's tests short ways to reach his controller, his focus and the screens, to set
 * units and the hero in place, and to press buttons. The accessors resolve their object on every
 * call, so they stay valid when a test reloads the camp. Place runs no frames of its own, so a
 * test must run some before the focus can notice a new unit.
 */
#pragma once

#include "app/scene/HeroProvider.h"
#include "core/sharedlogic/definitions/Definitions.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "support/game/GameTest.h"
#include "ui/gui/Gui.h"
#include "units/hero/FocusModule.h"
#include "units/model/UnitModelController.h"
#include "units/unit/GameUnit.h"

// The shipped camp, played through its keys.
class HeroFixture : public GameTest, public Tracked {
protected:
    static UserUnitController& Controller() { return *Resolve<UserUnitController>(); }
    static IFocusable* Focus() { return Controller().Focus().Target(); }
    static Gui& Screens() { return *Resolve<Gui>(); }

    // A unit that only stands there, at an offset from the hero.
    static Game::Unit& Place(const std::string& id, std::string_view team, glm::vec3 offset) {
        // The id picks both the definition and the model's path, so it has to be known to both.
        Qel::Unit* unit = Qel::Unit::Create(Resources::Load<Game::Unit>("Entities/Units/Creature"),
                                            Resolve<Definitions>()->UnitDefDict.At(id),
                                            Resources::Load<UnitModelController>("Models/Units/" + id),
                                            Resolve<ITeamsProvider>()->GetTeamWithName(team),
                                            Hero().Position() + offset, NoRotation);
        unit->SetLevel(1);
        // The cast to a reference throws if the template yields another kind of unit.
        return dynamic_cast<Game::Unit&>(*unit);
    }

    // Puts the hero just south of a thing of the camp.
    template <typename T>
    T& StandBy(std::string_view name) {
        for (T* thing : Scene::FindAll<T>()) {
            if (thing->Object().Name() != name)
                continue;
            // South is negative z, so the thing ends up 2 units north of the hero.
            Hero().Object().SetPosition(thing->Object().Position() - glm::vec3(0, 0, 2));
            RunFrames(3);
            return *thing;
        }
        throw std::runtime_error("The camp has no " + std::string(name));
    }

    // A button stays down until a second call with false posts its release.
    void Hold(InputButton button, bool isDown = true) {
        Input::Post(ButtonEvent{button, isDown});
        RunFrames();
    }
};
