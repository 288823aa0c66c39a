#pragma once

#include <vector>

class JsonView;

// A function drawn through key frames. It holds its first and last values beyond its ends, and is 0
// when it has no keys. In JSON: [[time, value], ...]; a key may add its slope, or the slopes before
// and after it. A side without a slope aims straight at the neighbouring key.
class Curve {
public:
    struct Key {
        float Time = 0;
        float Value = 0;
        float InSlope = 0;
        float OutSlope = 0;
    };

    Curve() = default;
    // The keys are in order of time.
    explicit Curve(std::vector<Key> keys) : _keys(std::move(keys)) {}

    static Curve Linear(float fromTime, float fromValue, float toTime, float toValue);

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return _keys; }
    bool IsEmpty() const { return _keys.empty(); }

private:
    std::vector<Key> _keys;
};

void ReadJson(JsonView json, Curve& curve);
