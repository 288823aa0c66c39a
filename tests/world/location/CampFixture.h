#pragma once

#include "engine/audio/Audio.h"
#include "support/game/GameTest.h"

// The shipped camp, with a record of the sounds that it plays.
class CampFixture : public GameTest, public Tracked {
protected:
    void BootAndListen() {
        BootCamp();
        Audio::onPlay.Subscribe(this, [this](std::string_view group) { _sounds.emplace_back(group); });
    }

    int TimesPlayed(std::string_view group) const { return std::ranges::count(_sounds, group); }

    // The component of the scene's object of that name.
    template <typename T>
    static T& Named(std::string_view name) {
        for (T* component : Scene::FindAll<T>()) {
            if (component->Object().Name() == name)
                return *component;
        }
        throw std::runtime_error("The camp has no " + std::string(name));
    }

    static bool Shows(const Component& entity, std::string_view child) {
        return entity.Object().FindDescendant(child)->IsActiveInHierarchy();
    }

private:
    std::vector<std::string> _sounds;
};
