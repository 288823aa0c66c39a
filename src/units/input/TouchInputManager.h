#pragma once

#include "engine/scene/Component.h"

// Marks a scene as played by touch. The engine follows every finger at all times, so there is nothing
// for it to switch on.
class TouchInputManager final : public Component {};
