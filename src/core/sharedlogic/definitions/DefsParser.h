#pragma once

#include "base/JsonFields.h"

#include <ranges>
#include <span>

// Reads pages of definitions. They are exported from spreadsheets, so it is lenient where ordinary JSON
// loading is strict: any cell may be text ("12", "1.5", "TRUE"), an empty or null cell is the neutral value,
// and a column without a field is ignored. Errors are thrown as JsonError.
namespace DefsParser {

// The cells. A number's separator is always a point.
void Read(JsonView cell, std::string& value);
void Read(JsonView cell, bool& value);
void Read(JsonView cell, int32_t& value);
void Read(JsonView cell, float& value);
void Read(JsonView cell, double& value);

// A member's exact name, several names joined by commas, or a number. An empty cell gives the member with
// the smallest value that is not negative.
int32_t ReadEnum(JsonView cell, std::span<const EnumName<int32_t>> members);

template <NamedEnum E>
void Read(JsonView cell, E& value) {
    std::vector<EnumName<int32_t>> members;
    for (const auto& [member, name] : NamesOf<E>)
        members.push_back({static_cast<int32_t>(member), name});
    value = static_cast<E>(ReadEnum(cell, members));
}

// Anything else, such as an array of numbers in one cell, is read strictly: a bare 5 is not [5].
template <class T>
void Read(JsonView cell, T& value) {
    ReadJson(cell, value);
}

template <HasFields Row>
void Read(JsonView json, std::vector<Row>& rows);

// A field without a column keeps its value.
template <HasFields Row>
void Read(JsonView json, Row& row) {
    ForEachField<Row>([&](const auto& field) {
        if (const std::optional<JsonView> cell = json.Find(field.Name))
            Read(*cell, row.*field.Member);
    });
}

// Appends to the rows that are there.
template <HasFields Row>
void Read(JsonView json, std::vector<Row>& rows) {
    for (const JsonView element : json.Elements())
        Read(element, rows.emplace_back());
}

// Fills a record, or appends to a list of them, from JSON text.
template <class Target>
void PopulateObject(std::string_view text, Target& target) {
    Read(JsonDocument(text, "Definitions").Root(), target);
}

// The way back. Enumerations go by name, and an array cell of one element is written as that element.
template <class T>
void Write(JsonWriter& writer, const T& value) {
    if constexpr (NamedEnum<T>) {
        const std::string_view name = NameOf(value);
        writer.String(name.empty() ? std::to_string(static_cast<int32_t>(value)) : std::string(name));
    } else if constexpr (HasFields<T>) {
        writer.BeginObject();
        ForEachField<T>([&](const auto& field) {
            writer.Key(field.Name);
            Write(writer, value.*field.Member);
        });
        writer.EndObject();
    } else if constexpr (IsInstanceOf<T, std::optional>) {
        value ? Write(writer, *value) : writer.Null();
    } else if constexpr (std::ranges::range<T> && !std::same_as<T, std::string>) {
        if (value.size() == 1 && !HasFields<typename T::value_type>)
            return Write(writer, value[0]);
        writer.BeginArray();
        for (const auto& element : value)
            Write(writer, element);
        writer.EndArray();
    } else {
        WriteJson(writer, value);
    }
}

template <class T>
std::string ToText(const T& value) {
    JsonWriter writer;
    Write(writer, value);
    return writer.Text();
}

} // namespace DefsParser
