#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// An exact decimal number: a sign, a 96-bit coefficient and 0 to 28 decimal places. The game
// rules draw their random numbers in it, because it gives the same digits on every machine.
// A result with too many digits is rounded, halves to even; one too large throws std::overflow_error.
class Decimal {
public:
    static constexpr int MaxScale = 28;

    constexpr Decimal() = default;
    template <std::integral Integer>
    constexpr Decimal(Integer value) : _coefficient(value) {}
    // A float enters at 7 significant digits and a double at 15, so 0.1f is exactly 0.1.
    explicit Decimal(float value);
    explicit Decimal(double value);

    // Digits with an optional sign and point. Trailing zeros are kept both ways: "1.50".
    static std::optional<Decimal> TryParse(std::string_view text);
    static Decimal Parse(std::string_view text);
    std::string ToString() const;

    // Drops the fraction, and throws if the rest does not fit.
    int32_t ToInt32() const;
    float ToFloat() const;
    double ToDouble() const;

    // Halves go to the even neighbour.
    Decimal Round(int places = 0) const;
    Decimal Truncate() const;
    Decimal Floor() const;
    Decimal Ceiling() const;
    Decimal Abs() const { return _coefficient < 0 ? -*this : *this; }

    Decimal operator-() const { return {-_coefficient, _scale}; }
    friend Decimal operator+(Decimal a, Decimal b);
    friend Decimal operator-(Decimal a, Decimal b) { return a + -b; }
    friend Decimal operator*(Decimal a, Decimal b);
    // Throws std::domain_error for a zero divisor.
    friend Decimal operator/(Decimal a, Decimal b);
    Decimal& operator+=(Decimal other) { return *this = *this + other; }
    Decimal& operator-=(Decimal other) { return *this = *this - other; }
    Decimal& operator*=(Decimal other) { return *this = *this * other; }
    Decimal& operator/=(Decimal other) { return *this = *this / other; }

    // By value: 1.5 equals 1.50.
    friend std::weak_ordering operator<=>(Decimal a, Decimal b);
    friend bool operator==(Decimal a, Decimal b) { return (a <=> b) == 0; }

private:
    // An intermediate result with room for every digit.
    struct Exact;

    constexpr Decimal(__int128 coefficient, int scale) : _coefficient(coefficient), _scale(scale) {}

    __int128 _coefficient = 0; // The value is _coefficient / 10^_scale.
    int _scale = 0;
};
