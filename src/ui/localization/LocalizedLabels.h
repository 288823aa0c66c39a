#pragma once

#include "engine/scene/Component.h"

class ILocalization;
class Label;

// Keeps a label, by default that of its own object, showing the text of a key in the current locale.
// While the key is empty the label is left alone.
class LocalizerLabel : public Component {
public:
    const std::string& Key() const { return _key; }
    void SetKey(std::string key);

    static constexpr auto Fields(auto field) {
        return std::tuple{field("key", &LocalizerLabel::_key),
                          field("textField", &LocalizerLabel::_textField)};
    }

protected:
    void OnCreate() override;
    virtual void OnChangeLocale();

    void ShowText() const;

private:
    std::string _key;
    Ref<Label> _textField;
    Ref<ILocalization> _localization;
};

// The same, except that an empty key clears the label.
class LocalizeText : public LocalizerLabel {
    void OnChangeLocale() override { ShowText(); }
};
