/*
 * Declares a message box view that is a scene component and the implementation of the view
 * interface at once. Texts go straight into the labels, but an icon name is kept in _sprite until
 * UpdateView matches it against _sprites.
 */
#pragma once

#include "engine/canvas/sprites/Sprite.h"
#include "engine/scene/Component.h"
#include "ui/messagebox/IMessageBoxView.h"

#include <vector>

class Image;
class Label;

// The labels, the icon and the two buttons of the default message box.
class GenericMessageBoxView : public Component, public IMessageBoxView {
public:
    void SetCaption(std::string text) override;
    void SetDescription(std::string text) override;
    void SetIcon(std::string name) override { _sprite = std::move(name); }
    void SetButtonA(std::string label) override;
    void SetButtonB(std::string label) override;
    bool CantClose() const override { return _cantClose; }
    void SetCantClose(bool cantClose) override { _cantClose = cantClose; }

    void UpdateView() override;
    void ShowDescription(bool show) override;
    // Not part of the interface, so a caller needs this concrete type to ask.
    bool HaveActiveBtn() const;

    // Calls `field` once for each listed member, with the member's name. _sprite and _cantClose
    // are not listed; they change only through their setters.
    static constexpr auto Fields(auto field) {
        using S = GenericMessageBoxView;
        return std::tuple{field("_caption", &S::_caption),
                          field("_description", &S::_description),
                          field("_buttonLabelA", &S::_buttonLabelA),
                          field("_buttonLabelB", &S::_buttonLabelB),
                          field("_icon", &S::_icon),
                          field("_sprites", &S::_sprites),
                          field("_buttonA", &S::_buttonA),
                          field("_buttonB", &S::_buttonB)};
    }

private:
    void OnDestroy() override;

    Ref<Label> _caption;
    Ref<Label> _description;
    Ref<Label> _buttonLabelA;
    Ref<Label> _buttonLabelB;
    Ref<Image> _icon;
    // The icons that can be asked for by name.
    std::vector<SpriteRef> _sprites;
    Ref<SceneObject> _buttonA;
    Ref<SceneObject> _buttonB;
    // Stays empty until SetIcon is called, and a new name shows only after UpdateView.
    std::string _sprite;
    bool _cantClose = false;
};
