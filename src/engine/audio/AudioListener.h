#pragma once

#include "engine/scene/Component.h"

// The ears, usually on the camera. Of several, the one enabled last counts; with none, every sound
// is heard as if it were near.
class AudioListener : public Component {
public:
    static const AudioListener* Current();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
