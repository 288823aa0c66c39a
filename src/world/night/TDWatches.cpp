/*
 * Shows the day running out as a number of seconds and as a ring of rays around a sun. It only
 * reads the life-cycle service: every 30 frames for the text, at each late frame for colours and
 * rays.
 */
#include "world/night/TDWatches.h"

#include "base/Rounding.h"
#include "core/di/ContainerHolder.h"
#include "engine/canvas/UiRect.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "world/night/TDLifeCycleService.h"

namespace {

constexpr int FramesBetweenTexts = 30;

} // namespace

void TDWatches::UpdateTimerText() const {
    const float secondsLeft = _tdLifeCycleService->DayLength() - _tdLifeCycleService->Timer();
    _textWidget->SetText(IsNight() ? "Night" : std::to_string(RoundToInt(secondsLeft)));
}

void TDWatches::CircleRays() const {
    for (size_t i = 0; i < _rays.size(); ++i) {
        // The whole-number division comes first, so 12 rays stand 30 degrees apart and 7 rays 51,
        // with a slightly wider last gap.
        const size_t wholeDegrees = 360 / _rays.size() * i;
        const float angle = glm::radians(static_cast<float>(wholeDegrees));
        _rays[i]->SetAnchoredPosition(glm::vec2(std::sin(angle), std::cos(angle)) * _rayDistance);
    }
}

void TDWatches::OnCreate() {
    BuildUp(this);
    CircleRays();
}

void TDWatches::OnFrame() {
    if (Time::FrameCount() % FramesBetweenTexts == 0)
        UpdateTimerText();
}

void TDWatches::OnLateFrame() {
    _sun->SetColor(Lerp(_sun->GetColor(), IsNight() ? _nightColorSun : _dayColorSun, Time::DeltaTime()));
    _textWidget->SetColor(
        Lerp(_textWidget->GetColor(), IsNight() ? _nightColorText : _dayColorText, Time::DeltaTime()));

    const float dayLeft = IsNight() ? 0 : 1 - _tdLifeCycleService->Timer() / _tdLifeCycleService->DayLength();
    // Rounded down: with 12 rays, a quarter of the day gone leaves 9 lit, and the count running
    // below zero keeps the rest dark.
    int raysToLight = TruncateToInt(static_cast<float>(_rays.size()) * dayLeft);
    for (const Ref<UiRect>& ray : _rays)
        ray->Object().SetActive(raysToLight-- > 0);
}

bool TDWatches::IsNight() const {
    return _tdLifeCycleService->TDPeriod() == TDPeriodType::Night;
}
