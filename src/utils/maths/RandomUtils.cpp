/*
 * Turns draws from Random into chances, integers, vectors and weighted picks. The simpler
 * overloads pass on to the fuller ones, and a weighted pick draws a number up to the sum of the
 * weights, which IndexOfDraw then maps to an index.
 */
#include "utils/maths/RandomUtils.h"

#include "base/Rounding.h"
#include "engine/scene/Random.h"
#include "utils/collections/CollectionsExtension.h"
#include "utils/maths/MathUtils.h"

#include <numeric>

namespace DunmarLib::RandomUtils {

bool Bool(float chance) {
    float dice = 0;
    return Bool(chance, dice);
}

bool Bool(float chance, float& dice) {
    dice = Random::Range(0.0f, 0.99f);
    return dice < Clamp01(chance);
}

int Integer(int min, int max, const std::vector<int>& exeptions) {
    return CollectionsExtension::RandomElement(MathUtils::GetRange(min, max, exeptions));
}

int IntegerInclusive(int min, int max) {
    // The bound is raised in 64 bits, so that the largest int reaches the check instead of
    // overflowing.
    return Random::Range(min, CheckedInt32(int64_t{max} + 1));
}

glm::vec3 RandomVector3() {
    return RandomVector3(-1, 1, -1, 1, -1, 1);
}

glm::vec3 RandomVector3(float minX, float maxX, float minY, float maxY, float minZ, float maxZ) {
    // The braces fix the order of the draws.
    return {Random::Range(minX, maxX), Random::Range(minY, maxY), Random::Range(minZ, maxZ)};
}

int GetRandomIndex(std::span<const float> weights) {
    return IndexOfDraw(weights, Random::Range(0.0f, std::accumulate(weights.begin(), weights.end(), 0.0f)));
}

int IndexOfDraw(std::span<const float> weights, float draw) {
    constexpr float LeastWeight = 8 * std::numeric_limits<float>::denorm_min();
    int match = -1;
    int lastWeighted = -1;
    float lower = 0;
    for (int index = 0; index < std::ssize(weights); ++index) {
        // Each weight owns the interval from lower up to but not including upper. With weights 1,
        // 0 and 3, a draw of 1 gives index 2, and so does a draw of 4, through lastWeighted.
        const float upper = lower + weights[index];
        if (std::abs(weights[index]) >= LeastWeight) {
            lastWeighted = index;
            if (draw >= lower && draw < upper)
                match = index;
        }
        lower = upper;
    }
    // A draw of exactly the sum lies in no interval.
    return match >= 0 ? match : lastWeighted;
}

} // namespace DunmarLib::RandomUtils
