/*
 * Shows whole numbers in labels, either at once or by a routine that writes a new value every
 * frame. Both label classes keep the handle of their running count, through which a new one
 * replaces it. Either count ends by writing the exact target.
 */
#include "ui/bars/Counters.h"

#include "base/Format.h"
#include "base/Rounding.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "utils/scene/RoutineExtensions.h"

namespace {

// From 10 to 20 at a share of 0.26 gives 12.6, shown as 13. Floats hold whole numbers exactly only
// up to 16,777,216, so larger values may be slightly off on the way.
int Between(int from, int to, float share) {
    return RoundToInt(Lerp(static_cast<float>(from), static_cast<float>(to), share));
}

} // namespace

void GUIValueLabel::DisplayImmediate(int value) {
    // A count still running would overwrite the value in the next frame.
    Break();
    Show(value);
}

void GUIValueLabel::DisplayAnimated(int from, int to, float duration, float delay) {
    RoutineExtensions::StartRoutineSafe(*this, Count(from, to, duration, delay), _countAnimatioRoutine);
}

Routine GUIValueLabel::Count(int from, int to, float duration, float delay) {
    co_await Seconds(delay);
    for (float elapsed = 0; elapsed < duration;) {
        // Time is added before showing, so the first number is already past the start and the last
        // share may exceed 1.
        elapsed += Time::DeltaTime();
        Show(Between(from, to, _curve.Evaluate(elapsed / duration)));
        co_await NextFrame();
    }
    // Makes up for overshoot and rounding, and is all that happens when the duration is zero.
    Show(to);
}

void GUIValueLabel::Show(int value) const {
    // With the format "x{0}", 5 reads "x5".
    _label->SetText(_textFormat.empty() ? std::to_string(value) : Format(_textFormat, value));
}

void GUIIconedLabel::SetIconSprite(SpriteRef sprite) const {
    _icon->SetSprite(std::move(sprite));
}

void GUIIconedLabel::SetIconColor(Color color) const {
    _icon->SetColor(color);
}

bool GUIIconedLabel::IconEnabled() const {
    return _icon->Object().IsActive();
}

void GUIIconedLabel::SetIconEnabled(bool enabled) const {
    // Switches the icon's whole scene object, not just the image.
    _icon->Object().SetActive(enabled);
}

void GUIIconedLabel::SetLabelText(std::string text) const {
    _label->SetText(std::move(text));
}

void GUIIconedLabel::SetLabelColor(Color color) const {
    _label->SetColor(color);
}

bool GUIIconedLabel::LabelEnabled() const {
    return _label->Object().IsActive();
}

void GUIIconedLabel::SetLabelEnabled(bool enabled) const {
    _label->Object().SetActive(enabled);
}

void GUIIconedLabel::AnimateCount(int from, int to, float duration) {
    RoutineExtensions::StartRoutineSafe(*this, Count(from, to, duration), _countAnimatioRoutine);
}

Routine GUIIconedLabel::Count(int from, int to, float duration) {
    // Time is added after the frame, so the first pass has a share of 0 and shows the start value.
    for (float elapsed = 0; elapsed < duration; elapsed += Time::DeltaTime()) {
        SetLabelText(std::to_string(Between(from, to, elapsed / duration)));
        co_await NextFrame();
    }
    SetLabelText(std::to_string(to));
}
