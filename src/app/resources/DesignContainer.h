/*
 * Groups the visual choices that code makes at run time into small records, and gathers them in
 * one container with read access only. Each record lists its members in Fields, through which a
 * loader can fill them by name. The initial values of the colours stand until something sets them.
 * Apart from the durability colour, which is picked here by thresholds, the choice between the
 * values is left to the callers.
 */
#pragma once

#include "engine/canvas/sprites/Sprite.h"
#include "engine/maths/Color.h"
#include "units/stats/ModifierVisualsDesign.h"

#include <vector>

// The colour of an item by how worn it is.
struct ItemsDurabilityDesign {
    Color ColorFine = Color::Green;
    // The three lower bands start with the same yellow, so with the initial colours only the step
    // at 0.8 can be seen.
    Color ColorGood = Color::Yellow;
    Color ColorBad = Color::Yellow;
    Color ColorDying = Color::Yellow;

    // The factor is the share of its durability that the item has left.
    Color GetDurabilityColor(float durabilityFactor) const {
        // The bounds are exclusive and tested from the top, so a factor on a bound falls into the
        // lower band: 0.8 gives ColorGood, 0.5 gives ColorBad and 0.25 gives ColorDying. Nothing
        // is clamped: a factor above 1 still counts as fine, and one below 0 ends as dying.
        if (durabilityFactor > 0.8f)
            return ColorFine;
        if (durabilityFactor > 0.5f)
            return ColorGood;
        return durabilityFactor > 0.25f ? ColorBad : ColorDying;
    }

    // A new member needs a pair here as well, or a loader that goes by Fields will not see it.
    static constexpr auto Fields(auto field) {
        using S = ItemsDurabilityDesign;
        return std::tuple{field("colorFine", &S::ColorFine), field("colorGood", &S::ColorGood),
                          field("colorBad", &S::ColorBad), field("colorDying", &S::ColorDying)};
    }
};

// The colour of a value that modifiers have left alone, raised or lowered.
struct TextColorDesign {
    Color Generic = Color::White;
    Color Good = Color::Green;
    Color Bad = Color::Red;
    Color Neutral = Color::Yellow;

    static constexpr auto Fields(auto field) {
        using S = TextColorDesign;
        return std::tuple{field("generic", &S::Generic), field("good", &S::Good), field("bad", &S::Bad),
                          field("neutral", &S::Neutral)};
    }
};

// The icons of the hero's action buttons.
struct UserActionsDesign {
    SpriteRef Interact;
    SpriteRef Build;
    SpriteRef Melee;
    SpriteRef Range;
    SpriteRef Increase;
    SpriteRef Decrease;
    SpriteRef Confirm;
    SpriteRef Talk;
    SpriteRef Lumber;
    SpriteRef Mine;

    static constexpr auto Fields(auto field) {
        using S = UserActionsDesign;
        return std::tuple{field("interact", &S::Interact), field("build", &S::Build),
                          field("melee", &S::Melee),       field("range", &S::Range),
                          field("increase", &S::Increase), field("decrease", &S::Decrease),
                          field("confirm", &S::Confirm),   field("talk", &S::Talk),
                          field("lumber", &S::Lumber),     field("mine", &S::Mine)};
    }
};

// A refinery's marker when the hero has enough to refine, and when he has not.
struct RefineryWidgetDesign {
    // All six start as Color::Clear, so unlike the records above this one has no visible colours
    // of its own until they are set.
    Color ColorArrowAvailable = Color::Clear;
    Color ColorArrowLocked = Color::Clear;
    Color ColorTextAvailable = Color::Clear;
    Color ColorTextLocked = Color::Clear;
    Color ColorBackAvailable = Color::Clear;
    Color ColorBackLocked = Color::Clear;

    static constexpr auto Fields(auto field) {
        using S = RefineryWidgetDesign;
        return std::tuple{field("colorArrowAvailable", &S::ColorArrowAvailable),
                          field("colorArrowLocked", &S::ColorArrowLocked),
                          field("colorTextAvailable", &S::ColorTextAvailable),
                          field("colorTextLocked", &S::ColorTextLocked),
                          field("colorBackAvailable", &S::ColorBackAvailable),
                          field("colorBackLocked", &S::ColorBackLocked)};
    }
};

// The colours, sprites and modifier looks that code chooses between. Read-only once loaded.
class DesignContainer {
public:
    const std::vector<ModifierVisualsDesign>& ModifiersVisuals() const { return _modifiersVisuals; }
    // The leading :: is needed because the method has the name of its return type, which it hides
    // inside this class.
    const ::ItemsDurabilityDesign& ItemsDurabilityDesign() const { return _itemsDurabilityDesign; }
    const TextColorDesign& TextColors() const { return _textColors; }
    const UserActionsDesign& UserActions() const { return _userActions; }
    const RefineryWidgetDesign& RefineryWidget() const { return _refineryWidget; }

    // The nested records appear here as single members; each brings a Fields of its own for what
    // lies inside it.
    static constexpr auto Fields(auto field) {
        using S = DesignContainer;
        return std::tuple{field("modifiersVisuals", &S::_modifiersVisuals),
                          field("itemsDurabilityDesign", &S::_itemsDurabilityDesign),
                          field("textColors", &S::_textColors), field("userActions", &S::_userActions),
                          field("refineryWidget", &S::_refineryWidget)};
    }

private:
    std::vector<ModifierVisualsDesign> _modifiersVisuals;
    ::ItemsDurabilityDesign _itemsDurabilityDesign;
    TextColorDesign _textColors;
    UserActionsDesign _userActions;
    RefineryWidgetDesign _refineryWidget;
};
