#pragma once

#include "core/sharedlogic/definitions/DefTable.h"

#include <optional>
#include <string>
#include <string_view>
#include <tuple>

class IGameDefinitions;

// A row that can judge a new version of its page.
template <class Row>
class IValidatableDef {
public:
    // The reason for refusing the new page, if there is one.
    virtual std::optional<std::string> Validate(const DefTable<Row>& oldPage, const DefTable<Row>& newPage,
                                                const IGameDefinitions& newDefs) const = 0;

protected:
    ~IValidatableDef() = default;
};

// One text in every locale. The columns after the key are named after the locales.
struct LocalizationDef final : IValidatableDef<LocalizationDef> {
    std::string Id;
    std::string en_US;
    std::string ru_RU;
    std::string fr_FR;
    std::string it_IT;
    std::string de_DE;
    std::string es_ES;
    std::string es_MX;
    std::string ja_JP;
    std::string ko_KR;
    std::string pt_PT;
    std::string pt_BR;
    std::string zh_CN;
    std::string zh_TW;
    std::string id_ID;

    // Any page of texts is acceptable.
    std::optional<std::string> Validate(const DefTable<LocalizationDef>&, const DefTable<LocalizationDef>&,
                                        const IGameDefinitions&) const override {
        return std::nullopt;
    }

    static constexpr auto Fields(auto field) {
        using S = LocalizationDef;
        return std::tuple{field("Id", &S::Id),       field("en_US", &S::en_US), field("ru_RU", &S::ru_RU),
                          field("fr_FR", &S::fr_FR), field("it_IT", &S::it_IT), field("de_DE", &S::de_DE),
                          field("es_ES", &S::es_ES), field("es_MX", &S::es_MX), field("ja_JP", &S::ja_JP),
                          field("ko_KR", &S::ko_KR), field("pt_PT", &S::pt_PT), field("pt_BR", &S::pt_BR),
                          field("zh_CN", &S::zh_CN), field("zh_TW", &S::zh_TW), field("id_ID", &S::id_ID)};
    }
};

// The texts of the game. They ship with the client and are no part of what a server replays.
struct LocalizationDefContainer {
    static constexpr std::string_view PageName = "Localization";

    DefTable<::LocalizationDef> LocalizationDef;
};
