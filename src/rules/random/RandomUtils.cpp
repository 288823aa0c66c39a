/*
 * Weighted pick: the random value is scaled by the sum of the weights, and the answer is the index
 * whose running interval holds that point.
 */
#include "rules/random/RandomUtils.h"

#include <numeric>

int32_t ConcreteSharedLogic::RandomUtils::GetRandomIndex(std::span<const Decimal> weights,
                                                         const Decimal& randomValue) {
    const Decimal point = randomValue * std::accumulate(weights.begin(), weights.end(), Decimal());

    // Negative weights make the intervals overlap, and the last match then wins.
    int32_t result = -1;
    Decimal lower;
    for (int32_t index = 0; index < std::ssize(weights); ++index) {
        const Decimal upper = lower + weights[index];
        // The upper end is excluded: weights 1, 0, 3 and a value of 0.25 give point 1, hence index
        // 2.
        if (point >= lower && point < upper)
            result = index;
        lower = upper;
    }
    return result;
}
