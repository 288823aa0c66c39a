#pragma once

#include "base/Ref.h"

#include <filesystem>
#include <map>
#include <set>

class Gui;
class SceneObject;

// Takes one picture of each screen, of the day and of the night, when they are first met.
class Album : public Tracked {
public:
    // With no folder it takes none.
    explicit Album(std::filesystem::path folder) : _folder(std::move(folder)) {}

    // After each frame.
    void Look();

private:
    struct Subject {
        Ref<SceneObject> Screen;
        double ShownAt = 0;
    };

    void WatchScreens();
    void LookAtScreens();
    void LookAtCamp();
    void TakeOnce(const std::string& name);

    std::filesystem::path _folder;
    Ref<Gui> _gui;
    // By name: screens that may still be sliding into place.
    std::map<std::string, Subject> _appearing;
    std::set<std::string> _taken;
};
