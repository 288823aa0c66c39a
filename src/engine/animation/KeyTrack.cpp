/*
 * Evaluates a curve through key frames. ValueAt finds the two keys around a time and joins them
 * with a cubic, whose slopes SlopeAt takes from the keys on either side. Both get keys through
 * KeyAt, which answers for indices before the first and after the last, so neither treats the ends
 * specially. The track must have a key, which callers test with IsEmpty.
 */
#include "engine/animation/KeyTrack.h"

#include <glm/glm.hpp>

#include <algorithm>

glm::vec3 KeyTrack::ValueAt(float time, bool loops) const {
    // The first key at or after the time. It is 0 before the first key and the key count past the
    // last, both of which KeyAt accepts.
    const int next = static_cast<int>(std::ranges::lower_bound(_keys, time, {}, &Key::Time) - _keys.begin());
    const Key from = KeyAt(next - 1, loops);
    const Key to = KeyAt(next, loops);
    // Not 0, since ReadJson makes times rise and a loop counts keys at 0 and 1 as one moment.
    const float span = to.Time - from.Time;

    // A cubic Hermite segment.
    const float t = (time - from.Time) / span;
    // Slopes are per unit of time; the span turns them into slopes per unit of t.
    const glm::vec3 leaving = SlopeAt(next - 1, loops) * span;
    const glm::vec3 arriving = SlopeAt(next, loops) * span;
    return glm::mix(from.Value, to.Value, t * t * (3 - 2 * t)) +
           t * (1 - t) * ((1 - t) * leaving - t * arriving);
}

KeyTrack::Key KeyTrack::KeyAt(int index, bool loops) const {
    const int count = static_cast<int>(_keys.size());
    if (!loops) {
        // Made-up keys lie 1 apart, so spans stay above 0. With keys at 0.2 and 0.8, index 3 gives
        // the last value at 2.8.
        const int nearest = std::clamp(index, 0, count - 1);
        return {_keys[nearest].Time + static_cast<float>(index - nearest), _keys[nearest].Value};
    }

    // Keys at both 0 and 1 are the same moment of a loop; where they differ, as in a full turn, each
    // lap carries on from the last.
    const bool isClosed = _keys.back().Time - _keys.front().Time == 1;
    const int period = isClosed ? count - 1 : count;
    const glm::vec3 gain = isClosed ? _keys.back().Value - _keys.front().Value : glm::vec3(0);
    // The remainder of a negative index is negative, hence the second one. With a period of 3,
    // index -1 becomes key 2 of lap -1.
    const int inLap = (index % period + period) % period;
    const float laps = static_cast<float>(index - inLap) / static_cast<float>(period);
    // In a loop from 0 at time 0 to 360 at time 1, index 2 is 720 at time 2.
    return {_keys[inLap].Time + laps, _keys[inLap].Value + gain * laps};
}

glm::vec3 KeyTrack::SlopeAt(int index, bool loops) const {
    const Key before = KeyAt(index - 1, loops);
    const Key key = KeyAt(index, loops);
    const Key after = KeyAt(index + 1, loops);
    const glm::vec3 in = (key.Value - before.Value) / (key.Time - before.Time);
    const glm::vec3 out = (after.Value - key.Value) / (after.Time - key.Time);

    // The harmonic mean of the two slopes, and level at a peak, is what keeps the curve between its keys.
    glm::vec3 slope(0);
    for (int axis = 0; axis < 3; ++axis) {
        // Slopes of 1 and 3 give 1.5. Opposite signs or a flat side leave 0, which also avoids
        // dividing by 0.
        if (in[axis] * out[axis] > 0)
            slope[axis] = 2 * in[axis] * out[axis] / (in[axis] + out[axis]);
    }
    return slope;
}

void ReadJson(JsonView json, KeyTrack& track) {
    track._keys.clear();
    for (const JsonView key : json.Elements()) {
        const std::vector<JsonView> numbers = key.Elements();
        if (numbers.size() != 2 && numbers.size() != 4)
            key.Fail("a key is [time, value] or [time, x, y, z]");

        const float time = numbers[0].AsFloat();
        // Equal times are refused too, since the curve divides by the gaps between keys.
        if (time < 0 || time > 1 || (!track.IsEmpty() && time <= track._keys.back().Time))
            key.Fail("the times of keys must rise from 0 to 1");

        glm::vec3 value(numbers[1].AsFloat());
        if (numbers.size() == 4)
            value = {value.x, numbers[2].AsFloat(), numbers[3].AsFloat()};
        track._keys.push_back({time, value});
    }
}
