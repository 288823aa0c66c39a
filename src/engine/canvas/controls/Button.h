#pragma once

#include "base/Event.h"
#include "engine/canvas/controls/Control.h"
#include "engine/canvas/pointer/PointerHandlers.h"
#include "engine/scene/MethodCall.h"

// Makes its object, and the graphics below it that take hits, clickable. While held it is drawn darker and
// a little lower.
class Button : public Control, public IPressHandler, public IClickHandler {
public:
    // The listeners added at run time. Clearing them leaves the template's, which run first.
    Event<> OnClick;

    bool IsHeld() const { return _isHeld; }
    // Does what a click does, if the button is usable.
    void Click();

    void OnPointerDown(const PointerEvent&) override { _isHeld = IsUsable(); }
    void OnPointerUp(const PointerEvent&) override { _isHeld = false; }
    void OnPointerClick(const PointerEvent&) override { Click(); }
    void Modify(Appearance& appearance) const override;

    static constexpr auto Fields(auto field) {
        using S = Button;
        return std::tuple_cat(Control::Fields(field),
                              std::tuple{field("OnClick", &S::_wiredCalls),
                                         field("Feedback", &S::_hasFeedback), field("Sound", &S::_sound)});
    }

protected:
    void OnDisable() override { _isHeld = false; }

private:
    std::vector<MethodCall> _wiredCalls;
    std::string _sound; // the group that a click plays
    bool _hasFeedback = true;
    bool _isHeld = false;
};
