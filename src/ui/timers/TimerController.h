#pragma once

#include "base/Ticks.h"
#include "engine/scene/Component.h"

class ILocalization;
class Label;

// Counts whole seconds on a label: down in real time, or up in game time. A new count, or a static
// value, ends the one before.
class TimerController : public Component {
public:
    // When not empty, a pattern of TimeSpan::ToString that takes the place of the class's own form.
    std::string FormatOverride;

    // Seconds are rounded up, so the label ends on 1.
    void StartDescendingTimer(float seconds, std::function<void()> callback = {});
    // Shows the bare number of seconds, until it is stopped.
    void StartAscendingTimer();
    // The label keeps its text.
    void StopTimer() { _timerRoutine.Stop(); }
    void DisplayStaticValue(float seconds);
    // The key of a text whose "{0}" stands for the time.
    void SetWrapper(std::string key) { _stringWrapperLocalizationKey = std::move(key); }

    static constexpr auto Fields(auto field) {
        using S = TimerController;
        return std::tuple{field("_Text", &S::_text),
                          field("_StringWrapperLocalizationKey", &S::_stringWrapperLocalizationKey),
                          field("FormatOverride", &S::FormatOverride)};
    }

protected:
    virtual std::string CurrentFormattedTime() const { return std::to_string(_elapsedFlooredTime); }

    // What a countdown or a static value shows now.
    TimeSpan CurrentTime() const { return TimeSpan(_elapsedFlooredTime * TimeSpan::TicksPerSecond); }
    const ILocalization& Localization() const;

private:
    Routine CountDown(float seconds, std::function<void()> callback);
    Routine CountUp();
    void ShowTime(float seconds);
    void ShowText(std::string text) const;

    Ref<Label> _text;
    std::string _stringWrapperLocalizationKey;
    RoutineHandle _timerRoutine;
    int _elapsedFlooredTime = 0;
    mutable Ref<ILocalization> _localization;
};

// "3d", and below a day "5h:07m".
class DaysTimerController : public TimerController {
public:
    std::string Separator = ":";
    std::string DaysLocalizationKey;

    static constexpr auto Fields(auto field) {
        using S = DaysTimerController;
        return std::tuple_cat(TimerController::Fields(field),
                              std::tuple{field("Separator", &S::Separator),
                                         field("DaysLocalizationKey", &S::DaysLocalizationKey)});
    }

private:
    std::string CurrentFormattedTime() const override;
};

// Hours and minutes, or minutes and seconds: "1:30", or with letters "1m:30s".
class ShortTimeTimerController : public TimerController {
public:
    bool ShowLetters = false;
    // Used only with letters.
    std::string Separator = ":";

    static constexpr auto Fields(auto field) {
        using S = ShortTimeTimerController;
        return std::tuple_cat(
            TimerController::Fields(field),
            std::tuple{field("ShowLetters", &S::ShowLetters), field("Separator", &S::Separator)});
    }

private:
    std::string CurrentFormattedTime() const override;
};

// The two largest units: "2d 03h", "4m 09s".
class TimeTimerController : public TimerController {
    std::string CurrentFormattedTime() const override;
};
