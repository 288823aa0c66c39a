/*
 * Draws the state of a user action on one button. Display pushes the whole state through the
 * setters, which mostly write straight to the images and the label. The cooldown switch is the
 * exception: it remembers its last value and starts tweens on a change.
 */
#include "screens/controls/ActionButtonWidget.h"

#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr float CooldownScale = 0.9f;
constexpr float SwitchSeconds = 0.3f;

} // namespace

void ActionButtonWidget::Display(const UserUnitController::UserAction& action) {
    SetLayout(action.Layout());
    const SpriteRef icon = action.IconSprite();
    // Without an icon the image is hidden, and its old sprite stays set but unseen.
    _iconImage->Object().SetActive(static_cast<bool>(icon));
    if (icon)
        SetIconSprite(icon);
    SetShowCounter(action.ShowCounter());
    SetCounterValue(action.CounterValue());
    SetIsLocked(action.IsLocked());
    SetIsOnCooldown(action.IsOnCooldown());
    SetCooldownRemain(action.CooldownRemain());
}

void ActionButtonWidget::SetLayout(Layouts layout) const {
    if (layout != _layout)
        _backImage->SetSprite(layout == Layouts::Item ? _backSpriteItem : _backSpriteButton);
}

void ActionButtonWidget::SetIconSprite(SpriteRef sprite) const {
    _iconImage->SetSprite(std::move(sprite));
}

void ActionButtonWidget::SetShowCounter(bool show) const {
    _counterRect->SetActive(show);
}

void ActionButtonWidget::SetCounterValue(int value) const {
    _counterLabel->SetText(std::to_string(value));
}

void ActionButtonWidget::SetIsLocked(bool isLocked) const {
    const Color color = isLocked ? _colorLocked : _colorAvailable;
    _backImage->SetColor(color);
    _counterBack->SetColor(color);
    _iconImage->SetGrey(isLocked ? 1 : 0);
}

void ActionButtonWidget::SetIsOnCooldown(bool isOnCooldown) {
    // Repeated calls with the same value stop here. Otherwise every refresh would start the tweens
    // afresh.
    if (std::exchange(_isOnCooldown, isOnCooldown) == isOnCooldown)
        return;
    _cooldownTint->SetEnabled(isOnCooldown);

    // The old tween is stopped first, or two would drive the same scale when the cooldown flips
    // within 0.3 seconds. The new one heads for 0.9 on cooldown and for 1 after it.
    _foregroundScaleTween.Kill();
    _foregroundScaleTween =
        Tweens::Scale(*_foregroundRect, isOnCooldown ? CooldownScale : 1, SwitchSeconds).SetEase(Ease::Flash);

    // Only the alpha differs from the present colour, so the tint keeps its hue.
    const Color faded = _cooldownTint->GetColor().WithAlpha(isOnCooldown ? 1 : 0);
    _cooldownTintAlphaTween.Kill();
    _cooldownTintAlphaTween =
        Tweens::To(*_cooldownTint, &Image::GetColor, &Image::SetColor, faded, SwitchSeconds)
            .SetEase(Ease::Flash);
}

void ActionButtonWidget::SetCooldownRemain(float fraction) const {
    _cooldownTint->SetFillAmount(fraction);
}

// Finished rather than dropped, or a button hidden in mid-switch would come back half shrunk.
void ActionButtonWidget::OnDisable() {
    _foregroundScaleTween.Complete();
    _cooldownTintAlphaTween.Complete();
}
