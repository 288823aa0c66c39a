#pragma once

#include "engine/scene/Component.h"

// Marks an object that is there only to group others.
class SceneOrganizerBase : public Component {
protected:
    SceneOrganizerBase() = default;
};

namespace Game {

class SceneOrganizer final : public SceneOrganizerBase {};

} // namespace Game
