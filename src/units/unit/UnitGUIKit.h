#pragma once

#include "engine/scene/Component.h"

// Marks the object that gathers a unit's widgets. It has no behaviour of its own.
class UnitGUIKit final : public Component {};
