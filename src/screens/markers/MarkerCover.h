#pragma once

#include "engine/scene/Component.h"

// For a screen that hides the world but is drawn under the marker canvas: while it is shown, the markers
// can be neither seen nor hit.
class MarkerCover final : public Component {
    void OnEnable() override;
    void OnDisable() override;
};
