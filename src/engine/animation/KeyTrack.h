#pragma once

#include "base/Json.h"

#include <glm/vec3.hpp>

#include <vector>

// A smooth curve through key frames, which never overshoots a key: two equal keys in a row are a hold.
// A key is written [time, x, y, z], or [time, value] for three equal values, with times rising from
// 0 to 1.
class KeyTrack {
public:
    bool IsEmpty() const { return _keys.empty(); }

    // A looping track whose last key comes before 1 runs on from there into its first.
    glm::vec3 ValueAt(float time, bool loops) const;

    friend void ReadJson(JsonView json, KeyTrack& track);

private:
    struct Key {
        float Time;
        glm::vec3 Value;
    };

    // The keys continue in both directions: a loop repeats them, any other track holds its ends.
    Key KeyAt(int index, bool loops) const;
    glm::vec3 SlopeAt(int index, bool loops) const;

    std::vector<Key> _keys;
};
