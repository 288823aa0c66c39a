/*
 * Serves texts from a table with a row for each key and a column for each locale. The
 * constructor's order matters: BuildUp supplies _defs, ProcessDefinitions indexes the rows and
 * lists the locales, and only then can ChooseCurrentLocale test a name against that list.
 * SetCurrentLocale turns the name into a pointer to member, which Get applies to the row it finds.
 */
#include "ui/localization/LocalizationData.h"

#include "base/Fields.h"
#include "core/di/ContainerHolder.h"
#include "core/sharedlogic/definitions/LocalizationDef.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "utils/text/CultureInfoHelper.h"

#include <algorithm>

namespace {

constexpr std::string_view LocaleKey = "CurrentLocale";

std::string_view LocaleOfDevice() {
    switch (Device::Language()) {
    case SystemLanguage::French:
        return "fr_FR";
    case SystemLanguage::Indonesian:
        return "id_ID";
    case SystemLanguage::Russian:
        return "ru_RU";
    default:
        return LocalizationData::DefaultLanguage;
    }
}

void ForEachColumn(auto visit) {
    ForEachField<LocalizationDef>([&](const auto& field) {
        if (field.Member != &LocalizationDef::Id)
            visit(field.Name, field.Member);
    });
}

} // namespace

LocalizationData::LocalizationData() {
    BuildUp(this);
    ProcessDefinitions();
    SetCurrentLocale(ChooseCurrentLocale());
}

void LocalizationData::SetCurrentLocale(std::string locale) {
    if (locale == _currentLocale)
        return;
    _currentLocale = std::move(locale);
    // Cleared first, so that a locale without a column makes Get return the keys and not the
    // previous locale's texts.
    _column = nullptr;
    ForEachColumn([this](std::string_view name, auto column) {
        if (name == _currentLocale)
            _column = column;
    });

    Preferences::SetString(LocaleKey, _currentLocale);
    Preferences::Save();
    // Raised last, because a listener such as LocalizerLabel calls Get at once and needs the new
    // column.
    OnChangeLocale.Raise();
}

SystemLanguage LocalizationData::CurrentLanguage() const {
    return CultureInfoHelper::LocaleToSystemLanguage(_currentLocale, SystemLanguage::English);
}

std::string LocalizationData::Get(std::string_view key) const {
    std::string name(key);
    const LocalizationDef* const* row = _rows.Find(name);
    return row && _column ? (*row)->*_column : name;
}

std::vector<std::string> LocalizationData::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, row] : _rows)
        keys.push_back(key);
    return keys;
}

bool LocalizationData::IsAsian() const {
    return _currentLocale == "ja_JP" || _currentLocale == "zh_TW" || _currentLocale == "zh_CN" ||
           _currentLocale == "ko_KR";
}

void LocalizationData::ProcessDefinitions() {
    if (!_defs)
        return;
    for (const LocalizationDef& row : *_defs) {
        // When an Id is repeated, the later row wins.
        if (!row.Id.empty())
            _rows[row.Id] = &row;
    }
    // Without rows the list stays empty, so HasLocale fails for every name and the choice falls to
    // DefaultLanguage.
    if (!_rows.empty())
        ForEachColumn([this](std::string_view name, auto) { _languages.emplace_back(name); });
}

std::string LocalizationData::ChooseCurrentLocale() const {
    std::string saved = Preferences::GetString(LocaleKey, "IsNotSet");
    if (HasLocale(saved))
        return saved;
    // A French device gets "fr_FR" only if the table has that column, and "en_US" otherwise.
    return std::string(HasLocale(LocaleOfDevice()) ? LocaleOfDevice() : DefaultLanguage);
}

bool LocalizationData::HasLocale(std::string_view locale) const {
    return std::ranges::find(_languages, locale) != _languages.end();
}
