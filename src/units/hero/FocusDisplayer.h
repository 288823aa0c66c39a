#pragma once

#include "engine/maths/Color.h"
#include "engine/scene/Component.h"

class FocusWidget;
class IFocusable;
class UserUnitController;

// Keeps a ring under the hero's focus, in a colour that tells an enemy from a friend or a thing.
class FocusDisplayer final : public Component {
public:
    Color GetColor(const IFocusable& target) const;

    static constexpr auto Fields(auto field) {
        using S = FocusDisplayer;
        return std::tuple{field("controller", &S::_controller), field("widget", &S::_widget),
                          field("colorGeneric", &S::_colorGeneric), field("colorDanger", &S::_colorDanger),
                          field("colorGood", &S::_colorGood)};
    }

private:
    void OnStart() override;
    void OnFrame() override;

    void OnFocusGained(const IFocusable& target) const;
    void OnFocusLost() const;

    Ref<UserUnitController> _controller;
    Ref<FocusWidget> _widget;
    Color _colorGeneric = Color::White;
    Color _colorDanger = Color::Red;
    Color _colorGood = Color::Green;
};
