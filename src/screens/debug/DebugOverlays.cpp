/*
 * Shows recent log lines and the frame rate on screen. Log messages are only queued when they
 * arrive; the labels are updated later, in OnLateFrame, and only if a line came or expired. The
 * frame counter sums up frames over an interval and writes one summary at its end.
 */
#include "screens/debug/DebugOverlays.h"

#include "engine/canvas/graphics/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace {

constexpr size_t LongestLine = 110;

// As much of the message's first line as fits, cut between two characters.
std::string Abridge(std::string_view text) {
    // Without a line break, find returns the largest size_t, so the limit of 110 bytes applies.
    size_t end = std::min(text.find('\n'), LongestLine);
    if (end >= text.size())
        return std::string(text);
    // In UTF-8, bytes of the form 10xxxxxx continue a character. If byte 110 is the last of a
    // three-byte character, the end moves back to 108 and the whole character is dropped.
    while (end > 0 && (text[end] & 0xC0) == 0x80)
        --end;
    return std::string(text.substr(0, end)) + "...";
}

Color ColorOf(LogType type) {
    if (type == LogType::Info)
        return Color::White;
    return type == LogType::Warning ? Color::Yellow : Color{1, 0.45f, 0.4f};
}

} // namespace

void LogConsole::OnCreate() {
    for (int i = 0; i < _maxLines; ++i)
        _rows.emplace_back(&Instantiate(*_row, _row->Object().Parent()));
    Log::onMessage.Subscribe(this, &LogConsole::OnMessage);
}

// The scene is left alone here, since a line may be logged in the middle of anything.
void LogConsole::OnMessage(LogType type, std::string_view text) {
    _lines.push_back({type, Abridge(text), Time::UnscaledNow() + _seconds});
    // Keeps at most one line for each row by dropping the oldest, so OnLateFrame has a label for
    // every line.
    if (_lines.size() > _rows.size())
        _lines.pop_front();
    _hasChanged = true;
}

void LogConsole::OnLateFrame() {
    const auto expired =
        std::erase_if(_lines, [](const Line& line) { return line.Expiry <= Time::UnscaledNow(); });
    // The exchange comes first so that the flag is cleared even when lines have expired too.
    if (!std::exchange(_hasChanged, false) && expired == 0)
        return;
    for (size_t i = 0; i < _rows.size(); ++i) {
        _rows[i]->Object().SetActive(i < _lines.size());
        if (i < _lines.size()) {
            _rows[i]->SetText(_lines[i].Text);
            _rows[i]->SetColor(ColorOf(_lines[i].Type));
        }
    }
}

void FPSCounter::OnFrame() {
    ++_frames;
    _elapsed += Time::UnscaledDeltaTime();
    _longest = std::max(_longest, Time::UnscaledDeltaTime());
    if (_elapsed < _interval)
        return;
    // 30 frames in 0.5 seconds show as 60 fps, and a longest frame of 0.025 seconds as 25 ms.
    _label->SetText(
        fmt::format("{:.0f} fps, worst {:.0f} ms", static_cast<float>(_frames) / _elapsed, _longest * 1000));
    _frames = 0;
    _elapsed = _longest = 0;
}
