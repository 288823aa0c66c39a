#pragma once

#include "world/buildings/BuildingEntity.h"

// A building that fights. The hero's targeting and actions tell towers by this type.
class TowerEntity final : public BuildingEntity {};
