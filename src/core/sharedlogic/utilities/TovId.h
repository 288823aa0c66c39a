#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

class MessagePackReader;
class MessagePackWriter;

// In the mixed mode each digit is shifted by a fixed amount, so that ids do not look like a count.
enum class TovIdMode { Default, Mixed };

// A player's short id, as it can be read out to support: six base-36 digits, "ABC-DEF".
class TovId {
public:
    static constexpr size_t MaxDigits = 6;

    static TovId Zero() { return {}; }
    static TovId MinValue() { return {}; }
    static TovId MaxValue() { return TovId(2'176'782'335); }

    // For the whole process. An id that has shown its text once keeps it.
    static TovIdMode Mode();
    static void SetMode(TovIdMode mode);

    TovId() = default;
    explicit TovId(uint32_t value) : _data(value) {}
    // Either case, with or without the hyphen. Throws std::invalid_argument.
    explicit TovId(std::string_view text);
    static std::optional<TovId> TryParse(std::string_view text);

    uint32_t Value() const { return _data; }
    // Throws std::out_of_range above MaxValue.
    std::string ToString() const;

    bool operator==(const TovId& other) const { return _data == other._data; }

    // As a record it has no members and is saved as an empty array. TovIdFormatter keeps the value.
    static constexpr auto Fields(auto) { return std::tuple{}; }

private:
    uint32_t _data = 0;
    mutable std::string _stringValue;
};

template <>
struct std::hash<TovId> {
    size_t operator()(const TovId& id) const { return id.Value(); }
};

// Writes an id as its number, for whoever asks for that by name.
struct TovIdFormatter {
    static void Serialize(MessagePackWriter& writer, const TovId& id);
    static void Deserialize(MessagePackReader& reader, TovId& id);
};
