#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"

#include <vector>

class Gui;

// The one owner of the time scale. Each frame it follows the lowest request; with no request, time
// stops while a dialog is visible and otherwise runs at the default scale.
class TimeController : public Component {
public:
    struct TimescaleRequest {
        // At most one request an object; it lapses with the object.
        Ref<SceneObject> source;
        float value = 1;
        // Blend towards the value rather than jump to it.
        bool soft = false;
        bool releaseOnDisabled = false;
    };

    // Raised with the new scale just before it is set.
    static inline GlobalEvent<float> onTimeScaleChanged;

    // The controller created last.
    static Ref<TimeController> Instance();
    static float TimeScale();

    void RequireScale(const TimescaleRequest& request);
    void UnrequireScale(const SceneObject* source);
    // Limited to the range from 0 to 2.
    void SetDefaultScale(float value);

    static constexpr auto Fields(auto field) {
        return std::tuple{field("lerpDuration", &TimeController::_lerpDuration)};
    }
    static constexpr auto Dependencies(auto field) {
        return std::tuple{field("_gui", &TimeController::_gui)};
    }

private:
    void OnCreate() override;
    void OnFrame() override;

    static void SetTimeScale(float scale);
    void DropLapsedRequests();
    void SetupLerp();
    void BlendTowards(float target);

    Ref<Gui> _gui;
    float _lerpDuration = 0.5f;
    float _lerpInitValue = 1;
    float _lerpTimer = 0;
    float _defaultScale = 1;
    // By value, the lowest first.
    std::vector<TimescaleRequest> _requests;
};
