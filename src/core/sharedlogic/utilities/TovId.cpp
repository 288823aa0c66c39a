/*
 * Turns ids into six base-36 digits and back. Parsing and ToString mirror each other: the shift
 * for the current mode is added when a digit is written and taken off when it is read, so a text
 * gives back its number only under the mode it was written in. Both leave the finished text in the
 * id. The formatter carries the bare number, which does not depend on the mode.
 */
#include "core/sharedlogic/utilities/TovId.h"

#include "base/Format.h"
#include "base/Global.h"
#include "formats/MessagePackReader.h"
#include "formats/MessagePackWriter.h"

#include <array>

namespace {

constexpr std::string_view Alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr uint32_t Radix = Alphabet.size();
constexpr size_t HyphenPosition = 3;

// Every program that reads or writes mixed ids must use these.
constexpr std::array<uint32_t, TovId::MaxDigits> MixedOffsets{19, 4, 31, 12, 26, 7};

Global<TovIdMode> currentMode;

uint32_t OffsetAt(size_t position) {
    return TovId::Mode() == TovIdMode::Default ? 0 : MixedOffsets[position];
}

} // namespace

TovIdMode TovId::Mode() {
    return *currentMode;
}

void TovId::SetMode(TovIdMode mode) {
    *currentMode = mode;
}

TovId::TovId(std::string_view text) {
    std::string digits = ToUpper(text);
    if (digits.size() == MaxDigits + 1 && digits[HyphenPosition] == '-')
        digits.erase(HyphenPosition, 1);
    if (digits.size() != MaxDigits)
        throw std::invalid_argument("Unsupported format");

    // The last digit counts least: in the default mode "000-010" is 1 * 36 + 0 = 36.
    uint32_t placeValue = 1;
    for (size_t position = MaxDigits; position-- > 0; placeValue *= Radix) {
        const size_t digit = Alphabet.find(digits[position]);
        if (digit == Alphabet.npos)
            throw std::invalid_argument(Format("Unsupported symbol at {0} in : '{1}'", position, digits));
        // Adding Radix keeps the unsigned difference from wrapping: A, which is 10, under a shift
        // of 31 gives (10 + 36 - 31) % 36 = 15.
        _data += (digit + Radix - OffsetAt(position)) % Radix * placeValue;
    }
    _stringValue = digits.insert(HyphenPosition, 1, '-');
}

std::optional<TovId> TovId::TryParse(std::string_view text) {
    try {
        return TovId(text);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

std::string TovId::ToString() const {
    if (!_stringValue.empty())
        return _stringValue;
    // Six digits reach 36^6 - 1. A number passed in directly or deserialized can be larger, and
    // fails only here.
    if (_data > MaxValue()._data)
        throw std::out_of_range(Format("{0} does not fit in a short id", _data));

    std::string digits(MaxDigits, '0');
    uint32_t rest = _data;
    for (size_t position = MaxDigits; position-- > 0; rest /= Radix)
        digits[position] = Alphabet[(rest % Radix + OffsetAt(position)) % Radix];
    _stringValue = digits.insert(HyphenPosition, 1, '-');
    return _stringValue;
}

void TovIdFormatter::Serialize(MessagePackWriter& writer, const TovId& id) {
    writer.Write(id.Value());
}

void TovIdFormatter::Deserialize(MessagePackReader& reader, TovId& id) {
    uint32_t value = 0;
    reader.Read(value);
    // Assigns a whole new id, so that no text kept for the old value survives.
    id = TovId(value);
}
