#pragma once

#include "base/Log.h"
#include "engine/scene/Component.h"

#include <deque>

class Label;

// The two overlays of a debug build. Both run on real time, and neither stops the pointer.

// Shows the latest lines of the log for a few seconds each.
class LogConsole final : public Component {
public:
    static constexpr auto Fields(auto field) {
        using S = LogConsole;
        return std::tuple{field("Row", &S::_row), field("MaxLines", &S::_maxLines),
                          field("Seconds", &S::_seconds)};
    }

private:
    struct Line {
        LogType Type;
        std::string Text;
        double Expiry;
    };

    void OnCreate() override;
    void OnLateFrame() override;

    void OnMessage(LogType type, std::string_view text);

    // An inactive label, copied for each line.
    Ref<Label> _row;
    int _maxLines = 8;
    float _seconds = 6;

    std::vector<Ref<Label>> _rows;
    std::deque<Line> _lines;
    bool _hasChanged = false;
};

// Shows the frame rate, and the longest frame, of each interval.
class FPSCounter final : public Component {
public:
    static constexpr auto Fields(auto field) {
        return std::tuple{field("Label", &FPSCounter::_label), field("Interval", &FPSCounter::_interval)};
    }

private:
    void OnFrame() override;

    Ref<Label> _label;
    float _interval = 0.5f;

    int _frames = 0;
    float _elapsed = 0;
    float _longest = 0;
};
