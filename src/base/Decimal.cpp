/*
 * Does decimal arithmetic by building the exact result as an Exact, a 512-bit fraction with a
 * scale, and rounding it once to a coefficient of at most 96 bits. Sums, products, quotients,
 * parsed texts and real numbers go through TryRound for this; Rounded turns its empty answer into
 * an overflow exception, while TryParse passes it on. Comparison brings both sides to one scale
 * and needs no rounding.
 */
#include "base/Decimal.h"

#include "base/Parse.h"
#include "base/Rounding.h"

#include <boost/multiprecision/cpp_int.hpp>
#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace {

// Holds a coefficient times 10^56, the most that a division needs.
using Wide = boost::multiprecision::int512_t;

constexpr __int128 MaxCoefficient = (static_cast<__int128>(1) << 96) - 1;
constexpr size_t MaxTextLength = 100;

[[noreturn]] void ThrowOverflow() {
    throw std::overflow_error("The value is too large for a decimal");
}

Wide PowerOfTen(int exponent) {
    return pow(Wide(10), static_cast<unsigned>(exponent));
}

// The divisor is positive.
Wide DivideHalfEven(const Wide& dividend, const Wide& divisor) {
    Wide quotient, remainder;
    // Works on the magnitude so that both signs round alike: 25 / 10 gives 2, 35 / 10 gives 4 and
    // -35 / 10 gives -4.
    divide_qr(Wide(abs(dividend)), divisor, quotient, remainder);
    remainder *= 2;
    if (remainder > divisor || (remainder == divisor && bit_test(quotient, 0)))
        ++quotient;
    return dividend < 0 ? -quotient : quotient;
}

} // namespace

// The number Numerator / Denominator / 10^Scale.
struct Decimal::Exact {
    Wide Numerator;
    int Scale = 0;
    Wide Denominator = 1;

    // The scale must not be below the value's own, since PowerOfTen takes its exponent as
    // unsigned.
    static Wide AtScale(Decimal value, int scale) {
        return value._coefficient * PowerOfTen(scale - value._scale);
    }

    static Decimal FromReal(double value, int digits) {
        if (!(std::abs(value) < 0x1p96))
            ThrowOverflow();
        // So small a value would round to zero at 28 places anyway, and a tiny one would overflow
        // Wide: 1e-300 at 15 digits asks for 10^286.
        if (std::abs(value) < 1e-29)
            return {};
        std::string text = fmt::format("{:.{}e}", value, digits - 1);
        std::erase(text, '.');
        const std::vector<std::string> parts = Split(text, 'e');
        // 0.1f is printed as 1.000000e-01, so the digits 1000000 get the scale 6 + 1 = 7, and
        // stripping zeros leaves 0.1. A negative scale moves into the numerator as a power of ten.
        const int scale = digits - 1 - ParseInt(parts[1]);
        const Wide numerator = TryParseInt64(parts[0]).value() * PowerOfTen(std::max(-scale, 0));
        return WithoutTrailingZeros(Exact{numerator, std::max(scale, 0)}.Rounded(), 0);
    }

    static Decimal WithoutTrailingZeros(Decimal value, int leastScale) {
        while (value._scale > leastScale && value._coefficient % 10 == 0)
            value = {value._coefficient / 10, value._scale - 1};
        return value;
    }

    // Keeps as many places as fit. Each attempt starts from the exact value, to round only once.
    std::optional<Decimal> TryRound() const {
        // 100 / 3 at 28 places needs a coefficient of 3.3e29, above the limit of about 7.9e28, so
        // the next attempt settles on 27 places.
        for (int scale = std::min(Scale, MaxScale); scale >= 0; --scale) {
            const Wide coefficient = DivideHalfEven(Numerator, Denominator * PowerOfTen(Scale - scale));
            if (abs(coefficient) <= MaxCoefficient)
                return Decimal(static_cast<__int128>(coefficient), scale);
        }
        return std::nullopt;
    }

    Decimal Rounded() const {
        const std::optional<Decimal> value = TryRound();
        if (!value)
            ThrowOverflow();
        return *value;
    }
};

Decimal::Decimal(float value) : Decimal(Exact::FromReal(value, 7)) {}

Decimal::Decimal(double value) : Decimal(Exact::FromReal(value, 15)) {}

std::optional<Decimal> Decimal::TryParse(std::string_view text) {
    text = Trim(text);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);

    std::string digits(text);
    Exact exact;
    if (const size_t point = digits.find('.'); point != digits.npos) {
        digits.erase(point, 1);
        exact.Scale = static_cast<int>(digits.size() - point);
    }
    if (digits.empty() || digits.size() > MaxTextLength ||
        digits.find_first_not_of("0123456789") != digits.npos)
        return std::nullopt;
    for (const char digit : digits)
        exact.Numerator = exact.Numerator * 10 + (negative ? '0' - digit : digit - '0');
    return exact.TryRound();
}

Decimal Decimal::Parse(std::string_view text) {
    if (const std::optional<Decimal> value = TryParse(text))
        return *value;
    throw std::invalid_argument(fmt::format("'{}' is not a decimal number", text));
}

std::string Decimal::ToString() const {
    // The width pads with zeros so that a digit stands before the point: coefficient 5 at scale 2
    // becomes 005, then 0.05.
    std::string text = fmt::format("{:0{}}", Abs()._coefficient, _scale + 1);
    if (_scale > 0)
        text.insert(text.size() - _scale, 1, '.');
    return _coefficient < 0 ? '-' + text : text;
}

int32_t Decimal::ToInt32() const {
    // Clamping keeps the cast to int64_t from wrapping a huge value into the int32_t range, so
    // CheckedInt32 still sees it as too large.
    const __int128 whole = std::clamp<__int128>(Truncate()._coefficient, INT64_MIN, INT64_MAX);
    return CheckedInt32(static_cast<int64_t>(whole));
}

float Decimal::ToFloat() const {
    return static_cast<float>(ToDouble());
}

double Decimal::ToDouble() const {
    return TryParseDouble(ToString()).value();
}

Decimal Decimal::Round(int places) const {
    if (places >= _scale)
        return *this;
    if (places < 0)
        throw std::out_of_range("A decimal cannot be rounded to fewer than no places");
    return Exact{_coefficient, places, PowerOfTen(_scale - places)}.Rounded();
}

Decimal Decimal::Truncate() const {
    return {_coefficient / static_cast<__int128>(PowerOfTen(_scale)), 0};
}

Decimal Decimal::Floor() const {
    const Decimal whole = Truncate();
    // Truncation goes towards zero, so only a negative value with a fraction ends up below its
    // result: -2.5 gives -2, then -3.
    return whole > *this ? whole - 1 : whole;
}

Decimal Decimal::Ceiling() const {
    return -(-*this).Floor();
}

Decimal operator+(Decimal a, Decimal b) {
    using Exact = Decimal::Exact;
    const int scale = std::max(a._scale, b._scale);
    return Exact{Exact::AtScale(a, scale) + Exact::AtScale(b, scale), scale}.Rounded();
}

Decimal operator*(Decimal a, Decimal b) {
    return Decimal::Exact{Wide(a._coefficient) * b._coefficient, a._scale + b._scale}.Rounded();
}

Decimal operator/(Decimal a, Decimal b) {
    using Exact = Decimal::Exact;
    if (b._coefficient == 0)
        throw std::domain_error("Division of a decimal by zero");
    // The divisor has to be positive, so its sign moves to the dividend. Scaling by 28 plus b's
    // places cancels b's scale and leaves a quotient of 28 places.
    const Wide dividend = Exact::AtScale(b._coefficient < 0 ? -a : a, Decimal::MaxScale + b._scale);
    const Decimal quotient = Exact{dividend, Decimal::MaxScale, b.Abs()._coefficient}.Rounded();
    // Keeps the places that a has beyond b: 1.00 / 2 ends as 0.50, while 1 / 8 keeps 0.125.
    return Exact::WithoutTrailingZeros(quotient, std::max(a._scale - b._scale, 0));
}

std::weak_ordering operator<=>(Decimal a, Decimal b) {
    using Exact = Decimal::Exact;
    const int scale = std::max(a._scale, b._scale);
    return Exact::AtScale(a, scale).compare(Exact::AtScale(b, scale)) <=> 0;
}
