/*
 * Declares the widget that shows one user action as a button. A caller hands the action to
 * Display, or uses the single setters to change one aspect. The scene parts, sprites and colours
 * come in through Fields, while the cooldown flag and its tweens live only at run time.
 */
#pragma once

#include "base/EnumNames.h"
#include "engine/maths/Color.h"
#include "engine/tween/Tween.h"
#include "units/hero/UserAction.h"

class Image;
class Label;

// The face of one action button: an icon on a background, a counter, and a tint that drains as the
// cooldown runs.
class ActionButtonWidget final : public Component {
public:
    using Layouts = ActionLayouts;

    void Display(const UserUnitController::UserAction& action);

    // The layout that the template was made for leaves the background alone.
    void SetLayout(Layouts layout) const;
    void SetIconSprite(SpriteRef sprite) const;
    void SetShowCounter(bool show) const;
    void SetCounterValue(int value) const;
    void SetIsLocked(bool isLocked) const;
    // Unlike the other setters it is not const, because it stores the flag and the tweens.
    void SetIsOnCooldown(bool isOnCooldown);
    // The share of the tint that is filled: 1 covers it whole and 0 leaves none.
    void SetCooldownRemain(float fraction) const;

    static constexpr auto Fields(auto field) {
        using S = ActionButtonWidget;
        return std::tuple{
            field("foregroundRect", &S::_foregroundRect), field("backImage", &S::_backImage),
            field("iconImage", &S::_iconImage),           field("backSpriteButton", &S::_backSpriteButton),
            field("backSpriteItem", &S::_backSpriteItem), field("cooldownTint", &S::_cooldownTint),
            field("counterRect", &S::_counterRect),       field("counterLabel", &S::_counterLabel),
            field("counterBack", &S::_counterBack),       field("colorAvailable", &S::_colorAvailable),
            field("colorLocked", &S::_colorLocked),       field("layout", &S::_layout)};
    }

private:
    void OnDisable() override;

    Ref<SceneObject> _foregroundRect;
    Ref<Image> _backImage;
    Ref<Image> _iconImage;
    SpriteRef _backSpriteButton;
    SpriteRef _backSpriteItem;
    Ref<Image> _cooldownTint;
    Ref<SceneObject> _counterRect;
    Ref<Label> _counterLabel;
    Ref<Image> _counterBack;
    Color _colorAvailable = Color::White;
    Color _colorLocked{0.5f, 0.5f, 0.5f, 1};
    // The layout of the template, which SetLayout compares with but does not update.
    Layouts _layout = Layouts::Button;

    // The last value applied. It starts as false, so a first call with false changes nothing.
    bool _isOnCooldown = false;
    // Kept so that a new switch can stop them and OnDisable can finish them.
    Tween _foregroundScaleTween;
    Tween _cooldownTintAlphaTween;
};

// Pairs each layout with its name as text. A layout added to the enum needs an entry here to have
// a name.
constexpr auto EnumNames(ActionLayouts) {
    return NameTable<ActionLayouts>({{ActionLayouts::Button, "Button"}, {ActionLayouts::Item, "Item"}});
}
