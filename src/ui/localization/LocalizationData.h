#pragma once

#include "base/OrderedMap.h"
#include "ui/localization/ILocalization.h"

#include <tuple>

struct LocalizationDef;
template <class Row>
class DefTable;

// The texts of the localisation rows as they were when it was made. Its first locale is the saved
// choice, or else the device's language where the game follows it, or else English.
class LocalizationData final : public Tracked, public ILocalization {
public:
    static constexpr std::string_view DefaultLanguage = "en_US";

    LocalizationData();

    const std::string& CurrentLocale() const override { return _currentLocale; }
    void SetCurrentLocale(std::string locale) override;
    SystemLanguage CurrentLanguage() const override;
    const std::vector<std::string>& Languages() const override { return _languages; }
    std::string Get(std::string_view key) const override;

    std::vector<std::string> Keys() const;
    bool IsAsian() const;

    static constexpr auto Dependencies(auto field) {
        return std::tuple{field("_defs", &LocalizationData::_defs)};
    }

private:
    void ProcessDefinitions();
    std::string ChooseCurrentLocale() const;
    bool HasLocale(std::string_view locale) const;

    std::shared_ptr<const DefTable<LocalizationDef>> _defs;
    // Rows never move, even when their page is replaced.
    OrderedMap<std::string, const LocalizationDef*> _rows;
    std::vector<std::string> _languages;
    std::string _currentLocale;
    // Null for a locale that has no column.
    std::string LocalizationDef::*_column = nullptr;
};
