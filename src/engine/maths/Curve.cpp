/*
 * Evaluates a curve as a cubic between the two keys around a time, and reads curves from JSON.
 * Evaluate relies on keys in order of time, so ReadJson refuses rows whose times do not rise, then
 * fills in missing slopes.
 */
#include "engine/maths/Curve.h"

#include "base/JsonFields.h"

#include <algorithm>

Curve Curve::Linear(float fromTime, float fromValue, float toTime, float toValue) {
    const float slope = toTime > fromTime ? (toValue - fromValue) / (toTime - fromTime) : 0;
    return Curve({{fromTime, fromValue, slope, slope}, {toTime, toValue, slope, slope}});
}

float Curve::Evaluate(float time) const {
    if (_keys.empty())
        return 0;
    // Finds the first key later than the time. A time exactly on a key therefore starts the
    // stretch after it, and the span is above 0.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::Time);
    if (next == _keys.begin())
        return _keys.front().Value;
    if (next == _keys.end())
        return _keys.back().Value;

    const Key& from = *std::prev(next);
    const float span = next->Time - from.Time;
    const float t = (time - from.Time) / span;
    // Adds what the slopes contribute to the smooth step below. From (0, 0) to (2, 4) with slopes
    // of 2, time 0.5 gives t = 0.25, a bend of 0.375 and a step of 0.625: 1, on the straight line.
    const float bend = (from.OutSlope * (1 - t) - next->InSlope * t) * span * t * (1 - t);
    return from.Value + (next->Value - from.Value) * t * t * (3 - 2 * t) + bend;
}

void ReadJson(JsonView json, Curve& curve) {
    const auto rows = FromJson<std::vector<std::vector<float>>>(json);
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].size() < 2 || rows[i].size() > 4 || (i > 0 && rows[i][0] <= rows[i - 1][0]))
            json.Elements()[i].Fail("expected [time, value] and at most two slopes, in order of time");
    }

    const auto slopeAfter = [&](size_t i) {
        return i + 1 < rows.size() ? (rows[i + 1][1] - rows[i][1]) / (rows[i + 1][0] - rows[i][0]) : 0;
    };
    std::vector<Curve::Key> keys;
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::vector<float>& row = rows[i];
        if (row.size() > 2)
            keys.push_back({row[0], row[1], row[2], row.back()});
        else
            keys.push_back({row[0], row[1], i > 0 ? slopeAfter(i - 1) : 0, slopeAfter(i)});
    }
    curve = Curve(std::move(keys));
}
