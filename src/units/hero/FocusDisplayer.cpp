/*
 * Drives the ring widget from the focus module's events. Gaining or changing focus fades the ring
 * in while it shrinks onto the target; losing focus fades it out while it grows. Between events,
 * each frame moves the ring to the current target.
 */
#include "units/hero/FocusDisplayer.h"

#include "units/damage/Team.h"
#include "units/hero/FocusModule.h"
#include "units/hero/FocusWidget.h"
#include "units/unit/GameUnit.h"

namespace {

constexpr float IdleRadius = 0.1f;
// The ring closes in on a target from this much further out, and leaves it the same way.
constexpr float Approach = 0.3f;

} // namespace

void FocusDisplayer::OnStart() {
    UserUnitController::FocusModule& focus = _controller->Focus();
    // A change runs the same entrance as a gain, so the old target gets no exit animation.
    focus.onFocusChanged.Subscribe(this, [this](IFocusable& target, IFocusable*) { OnFocusGained(target); });
    focus.onFocusGained.Subscribe(this, &FocusDisplayer::OnFocusGained);
    focus.onFocusLost.Subscribe(this, &FocusDisplayer::OnFocusLost);
    // Keeps the ring invisible until the first focus.
    _widget->SetColorImmediate(Color::Clear);
    _widget->SetRadiusImmediate(IdleRadius);
}

void FocusDisplayer::OnFrame() {
    const IFocusable* target = _controller->Focus().Target();
    // A running position animation has priority. With no target the ring stays put and fades where
    // it was.
    if (target && !_widget->IsAnimatingPosition())
        _widget->Object().SetPosition(target->CircleWidgetPosition());
}

void FocusDisplayer::OnFocusGained(const IFocusable& target) const {
    _widget->SetColorImmediate({1, 1, 1, 0});
    _widget->SetColorAnimated(GetColor(target));
    // For a target of radius 1 the ring starts at 1.3 and shrinks to 1.
    _widget->SetRadiusImmediate(target.CircleWidgetRadius() + Approach);
    _widget->SetRadiusAnimated(target.CircleWidgetRadius());
}

void FocusDisplayer::OnFocusLost() const {
    _widget->SetColorAnimated(Color::Clear);
    // Starts from the present radius, so a ring still closing in turns around without a jump.
    _widget->SetRadiusAnimated(_widget->GetRadius() + Approach);
}

Color FocusDisplayer::GetColor(const IFocusable& target) const {
    const auto* unit = dynamic_cast<const Game::Unit*>(&target);
    if (!unit)
        return _colorGeneric;
    const Team* team = _controller->Hero()->Team();
    if (Team::IsEnemyWith(team, unit->Team()))
        return _colorDanger;
    return Team::IsAllyWith(team, unit->Team()) ? _colorGood : _colorGeneric;
}
