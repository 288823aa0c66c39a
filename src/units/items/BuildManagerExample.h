#pragma once

#include "engine/scene/Component.h"

#include <string>

// An inert component that scenes may still name. Building is the business of BuildingsService.
class BuildManagerExample final : public Component {
public:
    void Build(const std::string& /*buildingId*/) {}
};
