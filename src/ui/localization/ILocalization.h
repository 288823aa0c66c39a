#pragma once

#include "base/Event.h"
#include "base/Format.h"
#include "engine/platform/SystemLanguage.h"

#include <vector>

// Texts by key, in the player's locale.
class ILocalization {
public:
    Event<> OnChangeLocale;

    virtual const std::string& CurrentLocale() const = 0;
    // The choice is kept in the preferences.
    virtual void SetCurrentLocale(std::string locale) = 0;
    virtual SystemLanguage CurrentLanguage() const = 0;
    // The codes of all locales, such as "en_US".
    virtual const std::vector<std::string>& Languages() const = 0;

    // The key itself when there is no such key or locale.
    virtual std::string Get(std::string_view key) const = 0;

    // Fills in the text's "{0}", "{1}" and so on. A key without a text comes back untouched.
    template <typename... Args>
    std::string Format(std::string_view key, const Args&... args) const {
        std::string text = Get(key);
        return text == key ? text : ::Format(text, args...);
    }

protected:
    ~ILocalization() = default;
};
