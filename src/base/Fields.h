#pragma once

#include <string_view>
#include <tuple>

// Field tables stand in for reflection. A type lists its members once,
//
//     static constexpr auto Fields(auto field) {
//         using S = StorageSlotState;
//         return std::tuple{field(1, "ItemId", &S::ItemId), field(2, "Stack", &S::Stack)};
//     }
//
// and that list drives its MessagePack form, its JSON form, template loading and cloning. Only what
// is saved or exchanged needs keys; elsewhere write field("Speed", &S::_speed). A derived type
// continues its base's table with std::tuple_cat(Base::Fields(field), std::tuple{...}).
// `Dependencies` and `Methods` are tables of the same form.

constexpr int NoKey = -1;

template <typename Owner, typename T>
struct Field {
    using Type = T;

    int Key;
    std::string_view Name;
    T Owner::*Member;
};

// The `field` that a table is handed.
struct FieldMaker {
    template <typename Owner, typename T>
    constexpr Field<Owner, T> operator()(int key, std::string_view name, T Owner::*member) const {
        return {key, name, member};
    }

    template <typename Owner, typename T>
    constexpr Field<Owner, T> operator()(std::string_view name, T Owner::*member) const {
        return {NoKey, name, member};
    }
};

template <typename T>
concept HasFields = requires {
    T::Fields(FieldMaker{});
};

template <HasFields T>
inline constexpr auto FieldsOf = T::Fields(FieldMaker{});

// Calls `visit(field)` for each entry of a table, in order.
template <typename... Entries, typename Visitor>
constexpr void ForEachEntry(const std::tuple<Entries...>& table, Visitor&& visit) {
    std::apply([&](const Entries&... entries) { (visit(entries), ...); }, table);
}

template <HasFields T, typename Visitor>
constexpr void ForEachField(Visitor&& visit) {
    ForEachEntry(FieldsOf<T>, visit);
}

// Whether T is Template<...>, for code that walks the members of a table.
template <typename T, template <typename...> typename Template>
inline constexpr bool IsInstanceOf = false;

template <template <typename...> typename Template, typename... Args>
inline constexpr bool IsInstanceOf<Template<Args...>, Template> = true;
