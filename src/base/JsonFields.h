/*
 * Converts between JSON and C++ values by choosing a form from the type at compile time. ReadJson
 * and WriteJson call themselves for the parts of optionals, lists, maps and records, where the
 * field table supplies names and members. Overloads for particular types take precedence over the
 * general templates. Reading fills an existing value in place and reports a mismatch through the
 * view at fault, so the error names the exact place.
 */
#pragma once

#include "base/Bytes.h"
#include "base/EnumNames.h"
#include "base/Fields.h"
#include "base/Json.h"
#include "base/OrderedMap.h"
#include "base/Ref.h"

#include <limits>

// The JSON form of everything that a field table can hold: numbers, texts, enumerations, optionals,
// lists, arrays, maps, records, references, and values with a text form. Any other type declares
// `void ReadJson(JsonView, Type&)` beside itself, and `void WriteJson(JsonWriter&, const Type&)` if it
// is ever written.

template <typename T>
concept HasTextForm = requires(const T& value, std::string_view text) {
    // Checks only that both calls compile, not what they return.
    T::TryParse(text);
    value.ToString();
};

// A record that other programs write declares `static constexpr bool IgnoresUnknownFields = true`.
template <typename T>
concept OpenRecord = T::IgnoresUnknownFields;

// Declared ahead because the templates below call it for the parts of their values. For built-in
// types the compiler considers only the overloads declared before the call.
template <typename T>
void ReadJson(JsonView json, T& value);

// Bytes are Base64 text.
inline void ReadJson(JsonView json, Bytes& bytes) {
    // Not being a template, this overload wins over the general one, which could otherwise treat
    // the bytes as something other than text.
    std::optional<Bytes> parsed = TryParseBase64(json.AsString());
    if (!parsed)
        json.Fail("expected Base64 text");
    bytes = std::move(*parsed);
}

inline void WriteJson(JsonWriter& writer, const Bytes& bytes) {
    writer.String(ToBase64(bytes));
}

// Reads one member of a record by its name; false when the table has no such field.
template <HasFields T>
bool ReadJsonField(std::string_view name, JsonView json, T& record) {
    bool found = false;
    ForEachField<T>([&](const auto& field) {
        // The first field of that name wins. The walk cannot stop early, so `found` keeps later
        // entries from being read as well.
        if (!found && field.Name == name) {
            found = true;
            ReadJson(json, record.*field.Member);
        }
    });
    return found;
}

// Members that the JSON does not mention keep their values, so one text can override another.
template <HasFields T>
void ReadJsonFields(JsonView json, T& record) {
    // Members are assigned one by one, so an error leaves those before it already changed.
    for (const auto& [name, member] : json.Members()) {
        if (!ReadJsonField(name, member, record) && !OpenRecord<T>)
            member.Fail("unknown field");
    }
}

template <typename T>
void ReadJson(JsonView json, Ref<T>& reference) {
    // Cleared first, so that null and a failed lookup both leave no stale target behind.
    reference = nullptr;
    if (json.IsNull())
        return;
    for (Tracked* candidate : json.LinkCandidates(json.AsString())) {
        // Candidates of other types are passed over, so one text may name several things and the
        // field's type decides among them.
        if (T* target = dynamic_cast<T*>(candidate)) {
            reference = {target, candidate->GetLifetime()};
            return;
        }
    }
    json.Fail("nothing of the field's type is found at " + json.Text());
}

template <typename T, size_t Count>
void ReadJson(JsonView json, std::array<T, Count>& array) {
    size_t index = 0;
    // Elements checks the count before anything is written, so `index` stays within the array.
    for (const JsonView element : json.Elements(Count))
        ReadJson(element, array[index++]);
}

// A value from its text: an enumeration's name, a GUID, the key of a map. `json` is where it stands.
template <typename T>
T ParseJsonText(std::string_view text, JsonView json) {
    // Optional even where the conversion cannot fail, so that all three ways share the check
    // below.
    std::optional<T> value;
    if constexpr (NamedEnum<T>)
        value = EnumFromName<T>(text);
    else if constexpr (HasTextForm<T>)
        value = T::TryParse(text);
    else
        value = T(text);
    if (!value)
        json.Fail(std::string(text).append(" is not a valid value here"));
    return *value;
}

template <typename T>
void ReadJson(JsonView json, T& value) {
    // The order of these branches matters: bool is also an integral type and must come first, or
    // it would be read as a number.
    if constexpr (std::same_as<T, bool>) {
        value = json.AsBool();
    } else if constexpr (std::integral<T>) {
        // AsInteger works in int64_t, so the upper limit is capped there. A uint8_t accepts 0 to
        // 255, and a uint64_t 0 to INT64_MAX.
        constexpr auto highest = std::min<uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
        value = static_cast<T>(json.AsInteger(std::numeric_limits<T>::min(), highest));
    } else if constexpr (std::floating_point<T>) {
        value = static_cast<T>(json.AsDouble());
    } else if constexpr (std::same_as<T, std::string>) {
        value = json.AsString();
    } else if constexpr (std::is_enum_v<T>) {
        // A named enumeration may be given by name or by number, any other only by number. A
        // number is checked against the 32-bit range, not against the declared values.
        if constexpr (NamedEnum<T>) {
            if (json.IsString()) {
                value = ParseJsonText<T>(json.AsString(), json);
                return;
            }
        }
        value = static_cast<T>(json.AsInteger(INT32_MIN, INT32_MAX));
    } else if constexpr (HasTextForm<T>) {
        // A bare number is accepted too and parsed from its JSON text, so 12 is read like "12".
        value = ParseJsonText<T>(json.IsNumber() ? json.Text() : json.AsString(), json);
    } else if constexpr (IsInstanceOf<T, std::optional>) {
        // Null empties the optional. Otherwise a value already there is read into rather than
        // replaced, so a record inside keeps the fields that the JSON leaves out.
        if (json.IsNull())
            value.reset();
        else
            ReadJson(json, value ? *value : value.emplace());
    } else if constexpr (IsInstanceOf<T, std::vector>) {
        // Unlike a record, a list is replaced as a whole; nothing of its old contents is merged.
        value.clear();
        for (const JsonView element : json.Elements())
            ReadJson(element, value.emplace_back());
    } else if constexpr (IsInstanceOf<T, OrderedMap>) {
        value.clear();
        for (const auto& [name, member] : json.Members())
            ReadJson(member, value[ParseJsonText<typename T::key_type>(name, member)]);
    } else {
        static_assert(HasFields<T>, "This type has no JSON form");
        ReadJsonFields(json, value);
    }
}

template <typename T>
T FromJson(JsonView json) {
    // Value-initialised, so fields that the JSON leaves out have their defaults.
    T value{};
    ReadJson(json, value);
    return value;
}

template <typename T>
void WriteJson(JsonWriter& writer, const T& value) {
    if constexpr (std::same_as<T, bool>) {
        writer.Bool(value);
    } else if constexpr (std::floating_point<T>) {
        writer.Number(value);
    } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
        // Enumerations are written as numbers even when they have names; ReadJson takes both.
        writer.Integer(static_cast<int64_t>(value));
    } else if constexpr (std::convertible_to<T, std::string_view>) {
        writer.String(value);
    } else if constexpr (HasTextForm<T>) {
        writer.String(value.ToString());
    } else if constexpr (IsInstanceOf<T, std::optional>) {
        value ? WriteJson(writer, *value) : writer.Null();
    } else if constexpr (IsInstanceOf<T, std::vector>) {
        writer.BeginArray();
        for (const auto& element : value)
            WriteJson(writer, element);
        writer.EndArray();
    } else if constexpr (IsInstanceOf<T, OrderedMap>) {
        writer.BeginObject();
        for (const auto& [key, member] : value) {
            // The key goes to the writer directly, so its type must convert to std::string_view.
            writer.Key(key);
            WriteJson(writer, member);
        }
        writer.EndObject();
    } else {
        static_assert(HasFields<T>, "This type has no JSON form");
        writer.BeginObject();
        // Every field of the table is written, in table order, even when it holds its default.
        ForEachField<T>([&](const auto& field) {
            writer.Key(field.Name);
            WriteJson(writer, value.*field.Member);
        });
        writer.EndObject();
    }
}

template <typename T>
std::string ToJson(const T& value, JsonWriter::Layout layout = JsonWriter::Layout::Compact) {
    JsonWriter writer(layout);
    WriteJson(writer, value);
    return writer.Text();
}
