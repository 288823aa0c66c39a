#pragma once

#include "base/Ref.h"
#include "engine/audio/SoundDevice.h"
#include "engine/maths/Maths.h"

#include <limits>
#include <optional>
#include <string>

class SceneObject;

// A volume on its way to another, at an even pace.
class Fader {
public:
    float Value() const { return _value; }
    bool IsSilenced() const { return _value == 0 && _target == 0; }

    void FadeTo(float target, float seconds) {
        _target = target;
        _value = seconds > 0 ? _value : target;
        _speed = seconds > 0 ? std::abs(target - _value) / seconds : 0;
    }
    void Advance(float seconds) { _value = MoveTowards(_value, _target, _speed * seconds); }

private:
    float _value = 1;
    float _target = 1;
    float _speed = 0;
};

// One sound or tune in play. It keeps its own time, so that it lasts as long with no device as with one.
struct Voice {
    static constexpr float Endless = std::numeric_limits<float>::infinity();

    std::string Name;
    bool IsMusic = false;
    float Volume = 1;
    Fader Fade;
    float SecondsLeft = Endless;

    std::optional<glm::vec3> Position;
    std::optional<Ref<const SceneObject>> Followed;

    // Null while nothing is to be heard.
    std::unique_ptr<SoundDevice::Channel> Channel;

    bool Loops() const { return SecondsLeft == Endless; }
    bool IsOver() const { return SecondsLeft <= 0 || Fade.IsSilenced(); }
};
