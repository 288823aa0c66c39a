/*
 * Puts the text of a key on a label and renews it when the locale changes. SetKey, OnCreate and
 * the locale event all go through the virtual OnChangeLocale.
 */
#include "ui/localization/LocalizedLabels.h"

#include "core/di/ContainerHolder.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/scene/SceneObject.h"
#include "ui/localization/ILocalization.h"

void LocalizerLabel::SetKey(std::string key) {
    _key = std::move(key);
    OnChangeLocale();
}

void LocalizerLabel::OnCreate() {
    _localization = Resolve<ILocalization>();
    if (!_textField)
        _textField = Object().GetComponent<Label>();
    if (_localization)
        _localization->OnChangeLocale.Subscribe(this, &LocalizerLabel::OnChangeLocale);
    OnChangeLocale();
}

void LocalizerLabel::OnChangeLocale() {
    if (!_key.empty())
        ShowText();
}

// Before OnCreate there is no _localization, so a key set that early is only stored.
void LocalizerLabel::ShowText() const {
    if (_textField && _localization)
        _textField->SetText(_localization->Get(_key));
}
