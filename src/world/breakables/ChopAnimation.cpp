/*
 * Shakes one scene object, with the length and character of the shake drawn afresh for each blow.
 */
#include "world/breakables/ChopAnimation.h"

#include "engine/scene/Random.h"
#include "engine/tween/Tweens.h"

void ChopAnimation::Play() {
    if (!ChopRoot)
        return;
    // Fractions are cut off and the upper bound is excluded: 5.9 and 10 give 5 to 9.
    const glm::ivec2 vibratos = RandomVibroCount;
    const float seconds = Random::Range(RandomChopTime);
    const float degrees = Random::Range(RandomStrength);
    const int vibrato = Random::Range(vibratos.x, vibratos.y);
    const float randomness = Random::Range(RandomRandomness);
    Tweens::ShakeRotation(*ChopRoot, seconds, degrees, vibrato, randomness);
}
