/*
 * Picks a target for the time scale in each frame and either sets it at once or blends towards it.
 * Requests are kept sorted by value, so the front one decides. The blend's start and timer are
 * shared by all targets, and SetupLerp restarts them.
 */
#include "app/scene/TimeController.h"

#include "core/di/ContainerHolder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "ui/gui/Gui.h"

#include <algorithm>

namespace {

Global<Ref<TimeController>> instance;

} // namespace

Ref<TimeController> TimeController::Instance() {
    return *instance;
}

float TimeController::TimeScale() {
    return Time::Scale();
}

void TimeController::RequireScale(const TimescaleRequest& request) {
    // Removing the source's earlier request first keeps it to one. The new one goes behind those
    // of equal value, so the older of two equals stays in front.
    UnrequireScale(request.source.Get());
    _requests.insert(std::ranges::upper_bound(_requests, request.value, {}, &TimescaleRequest::value),
                     request);
}

void TimeController::UnrequireScale(const SceneObject* source) {
    const auto request =
        std::ranges::find_if(_requests, [&](const auto& other) { return other.source == source; });
    if (request != _requests.end())
        _requests.erase(request);
}

void TimeController::SetDefaultScale(float value) {
    _defaultScale = std::clamp(value, 0.0f, 2.0f);
    SetupLerp();
}

void TimeController::OnCreate() {
    BuildUp(this);
    *instance = this;
}

void TimeController::OnFrame() {
    if (_requests.empty()) {
        // Dialogs count only while there are no requests; any request overrides their standstill.
        BlendTowards(_gui && _gui->AnyVisibleDialog() ? 0 : _defaultScale);
        return;
    }

    DropLapsedRequests();
    if (_requests.empty())
        BlendTowards(_defaultScale);
    else if (_requests.front().soft)
        BlendTowards(_requests.front().value);
    else
        SetTimeScale(_requests.front().value);
}

void TimeController::SetTimeScale(float scale) {
    // The tolerance is relative to the larger scale, and two zeros count as equal. An unchanged
    // scale therefore raises no event, although OnFrame comes here in each frame.
    if (std::abs(scale - TimeScale()) <= 1e-6f * std::max(std::abs(scale), TimeScale()))
        return;
    onTimeScaleChanged.Raise(scale);
    Time::SetScale(scale);
}

void TimeController::DropLapsedRequests() {
    const auto hasLapsed = [](const TimescaleRequest& request) {
        return !request.source || (request.releaseOnDisabled && !request.source->IsActiveInHierarchy());
    };
    if (std::erase_if(_requests, hasLapsed) > 0)
        SetupLerp();
}

void TimeController::SetupLerp() {
    _lerpInitValue = TimeScale();
    _lerpTimer = 0;
}

void TimeController::BlendTowards(float target) {
    // On game time, a blend would never leave a standstill, nor quite reach one.
    const bool touchesStandstill = _lerpInitValue == 0 || target == 0 || TimeScale() == 0;
    if (_lerpTimer < _lerpDuration)
        _lerpTimer += touchesStandstill ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    // The end takes the target itself, so no rounding remains and a duration of 0 never divides.
    // From 1 to 0 over 0.5 seconds, a timer at 0.125 gives 0.75.
    SetTimeScale(_lerpTimer >= _lerpDuration ? target
                                             : Lerp(_lerpInitValue, target, _lerpTimer / _lerpDuration));
}
