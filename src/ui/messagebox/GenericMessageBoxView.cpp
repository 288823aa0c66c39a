/*
 * Passes the texts of a message box on to its labels and hides the buttons that have none. The
 * icon's name waits until UpdateView, which looks up its sprite and sets the icon and both buttons
 * by the latest values, so call it after the setters.
 */
#include "ui/messagebox/GenericMessageBoxView.h"

#include "engine/Application.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

void GenericMessageBoxView::SetCaption(std::string text) {
    _caption->SetText(std::move(text));
}

void GenericMessageBoxView::SetDescription(std::string text) {
    _description->SetText(std::move(text));
}

// An empty label hides this button only at the next UpdateView, while button B follows its label
// at once.
void GenericMessageBoxView::SetButtonA(std::string label) {
    _buttonLabelA->SetText(std::move(label));
}

void GenericMessageBoxView::SetButtonB(std::string label) {
    _buttonB->SetActive(!label.empty());
    _buttonLabelB->SetText(std::move(label));
}

void GenericMessageBoxView::UpdateView() {
    // Searching from the back lets the last of several sprites with the same name win. Empty
    // entries are skipped.
    const auto icon = std::find_if(_sprites.rbegin(), _sprites.rend(), [this](const SpriteRef& sprite) {
        return sprite && sprite->Name() == _sprite;
    });
    _icon->Object().SetActive(icon != _sprites.rend());
    if (icon != _sprites.rend())
        _icon->SetSprite(*icon);

    _buttonA->SetActive(!_buttonLabelA->Text().empty());
    _buttonB->SetActive(!_buttonLabelB->Text().empty());
}

void GenericMessageBoxView::ShowDescription(bool show) {
    _description->Object().SetActive(show);
}

bool GenericMessageBoxView::HaveActiveBtn() const {
    return (_buttonA && _buttonA->IsActiveInHierarchy()) || (_buttonB && _buttonB->IsActiveInHierarchy());
}

// The mark is read only here, so clearing it before the box is destroyed keeps the application
// running.
void GenericMessageBoxView::OnDestroy() {
    if (_cantClose)
        Application::Quit(1);
}
