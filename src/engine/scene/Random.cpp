/*
 * Draws random numbers and points, all from Next, which advances _state at every call. The same
 * state and the same order of calls therefore give the same results.
 */
#include "engine/scene/Random.h"

#include "base/Global.h"

namespace {

Global<RandomGenerator> gameplayGenerator;

} // namespace

// SplitMix64.
uint32_t RandomGenerator::Next() {
    uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return static_cast<uint32_t>((bits ^ bits >> 31) >> 32);
}

float RandomGenerator::Value() {
    // 24 bits fit a float exactly. Both 0 and 1 can come out.
    return static_cast<float>(Next() >> 8) / 0xffffff;
}

float RandomGenerator::Range(float lowest, float highest) {
    const float value = lowest + (highest - lowest) * Value();
    // Rounding could step just past an end; the bounds may also come reversed.
    return glm::clamp(value, std::min(lowest, highest), std::max(lowest, highest));
}

int RandomGenerator::Range(int lowest, int end) {
    // Taken in 64 bits so that the difference cannot overflow. Range(1, 7) has span 6, and a draw
    // of 0x80000000 gives step 3 and so 4. The end is never reached, unless it equals lowest.
    const int64_t span = int64_t{end} - lowest;
    const auto step = static_cast<int64_t>(static_cast<uint64_t>(std::abs(span)) * Next() >> 32);
    return static_cast<int>(span < 0 ? lowest - step : lowest + step);
}

glm::vec2 RandomGenerator::InsideUnitCircle() {
    const float angle = Value() * glm::two_pi<float>();
    // The square root spreads points evenly over the area instead of crowding the centre.
    return glm::vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

glm::vec3 RandomGenerator::InsideUnitSphere() {
    const glm::vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

glm::vec3 RandomGenerator::OnUnitSphere() {
    // Slices of equal height cover equal areas of a sphere, so an even height gives even
    // directions.
    const float height = Range(-1.0f, 1.0f);
    const float angle = Value() * glm::two_pi<float>();
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

RandomGenerator& Random::Generator() {
    return *gameplayGenerator;
}
