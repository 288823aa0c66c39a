/*
 * Drives a label from a routine that counts down or up, or from a single static value. Both counts
 * share _timerRoutine, so only one runs at a time. Countdowns and static values go through
 * ShowTime, which stores the rounded seconds and picks a format, then ShowText, which adds the
 * wrapper and sets the label.
 */
#include "ui/timers/TimerController.h"

#include "base/Rounding.h"
#include "core/di/ContainerHolder.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/platform/Device.h"
#include "engine/scene/Time.h"
#include "ui/localization/ILocalization.h"
#include "ui/timers/TimeFormatting.h"
#include "utils/scene/RoutineExtensions.h"

using enum TimeDisplayStart;

void TimerController::StartDescendingTimer(float seconds, std::function<void()> callback) {
    RoutineExtensions::StartRoutineSafe(*this, CountDown(seconds, std::move(callback)), _timerRoutine);
}

void TimerController::StartAscendingTimer() {
    RoutineExtensions::StartRoutineSafe(*this, CountUp(), _timerRoutine);
}

void TimerController::DisplayStaticValue(float seconds) {
    StopTimer();
    ShowTime(seconds);
}

// Resolved at first use and then kept, so a timer without wrapper or markers never asks for it.
const ILocalization& TimerController::Localization() const {
    if (!_localization)
        _localization = Resolve<ILocalization>();
    return *_localization;
}

// Elapsed time is measured from the start tick instead of being summed per frame, so frame errors
// don't add up. With 3 seconds, 1500 ms elapsed leaves 1.5 and shows 3 - 1 = 2. The body runs once
// even for zero seconds, so the callback comes a frame later at the earliest.
Routine TimerController::CountDown(float seconds, std::function<void()> callback) {
    const int32_t start = Device::TickCount();
    float milliseconds = 0;
    do {
        ShowTime(seconds - milliseconds / 1000);
        co_await NextFrame();
        milliseconds =
            static_cast<float>(TimestampExtensions::TimeStampsAbsIncrement(start, Device::TickCount()));
    } while (seconds * 1000 > milliseconds);

    if (callback)
        callback();
}

// Goes straight to ShowText, so FormatOverride and the subclass formats play no part, but the
// wrapper does.
Routine TimerController::CountUp() {
    for (double pastTime = 0;; pastTime += Time::DeltaTime()) {
        ShowText(std::to_string(FloorToInt(pastTime)));
        co_await NextFrame();
    }
}

void TimerController::ShowTime(float seconds) {
    // Must be set before formatting, since CurrentTime and CurrentFormattedTime read it. Despite
    // its name it is rounded up: 2.1 is stored as 3.
    _elapsedFlooredTime = CeilToInt(seconds);
    ShowText(FormatOverride.empty() ? CurrentFormattedTime() : CurrentTime().ToString(FormatOverride));
}

void TimerController::ShowText(std::string text) const {
    if (!_stringWrapperLocalizationKey.empty())
        text = Format(Localization().Get(_stringWrapperLocalizationKey), text);
    _text->SetText(std::move(text));
}

std::string DaysTimerController::CurrentFormattedTime() const {
    // Seconds are not shown, so a minute that has begun counts as a whole one.
    constexpr TimeSpan AddMinute(58 * TimeSpan::TicksPerSecond);

    const TimeSpan time = CurrentTime();
    if (time.Days() >= 1)
        return TimeFormattingExtensions::FormatTime(time, Localization(), 1, Day, Second, Separator);
    // Hours are forced to lead, so they show even at zero: 5 minutes gives 0 hours and 05 minutes.
    return TimeFormattingExtensions::FormatTime(time + AddMinute, Localization(), 2, Hour, Hour, Separator);
}

// Minutes are forced, so 45 seconds reads "0:45". Hours lead only above one hour: 3600 seconds is
// "60:00", 3601 is "1:00".
std::string ShortTimeTimerController::CurrentFormattedTime() const {
    if (!ShowLetters)
        return TimeFormattingExtensions::FormatTime(CurrentTime(), 2, Hour, Minute);
    return TimeFormattingExtensions::FormatTime(CurrentTime(), Localization(), 2, Hour, Minute, Separator);
}

// No larger unit is forced, so 45 seconds shows the seconds alone.
std::string TimeTimerController::CurrentFormattedTime() const {
    return TimeFormattingExtensions::FormatTime(CurrentTime(), Localization(), 2, Day, Second, " ");
}
