#pragma once

#include "engine/scene/Component.h"

#include <string>

// Plays a sound group once, at its object, as that comes into play. It gives an effect its sound.
class SoundEmitter : public Component {
public:
    static constexpr auto Fields(auto field) { return std::tuple{field("Sound", &SoundEmitter::_sound)}; }

protected:
    void OnStart() override;

private:
    std::string _sound;
};
