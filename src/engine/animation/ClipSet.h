#pragma once

#include "base/Json.h"
#include "engine/animation/PartPose.h"

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A moment of a clip at which a method of the animator's object is called.
struct ClipEvent {
    float Time = 0;
    std::string Method;
};

// One movement, as poses of all the parts of its set. The key frames are sampled once, at load, so
// that playing it costs one mix a part.
class AnimationClip {
public:
    // One second of the rest pose.
    explicit AnimationClip(size_t partCount);
    AnimationClip(JsonView json, std::span<const std::string> parts);

    // In seconds.
    float Length() const { return _length; }

    // Times are normalised: 1 is the end of the clip, after which it repeats or holds its last pose.
    void Sample(float time, std::span<PartPose> poses) const;
    // Appends the events from `from` up to but not including `to`, in order.
    void CollectEvents(float from, float to, std::vector<const ClipEvent*>& events) const;
    bool HasEvent(std::string_view method) const;

private:
    float _length = 1;
    bool _loops = false;
    std::vector<ClipEvent> _events;
    size_t _intervals = 1;
    // The poses of every part at the first sample, then at the second, and so on.
    std::vector<PartPose> _samples;
};

// The clips of one build of creature, by name. They fit any model whose parts have the same names.
class ClipSet {
public:
    // The part name that stands for the animator's own object.
    static constexpr std::string_view Self = ".";

    // Which sides of a part's pose some clip changes. The animator leaves the others alone.
    struct Channels {
        bool Move = false;
        bool Turn = false;
        bool Scale = false;
    };

    friend void ReadJson(JsonView json, ClipSet& set);

    // Every part that some clip moves, in the order of the poses that clips give.
    const std::vector<std::string>& Parts() const { return _parts; }
    Channels ChannelsOf(size_t part) const { return _channels[part]; }

    // Null when there is no such clip.
    const AnimationClip* Find(std::string_view name) const;
    const AnimationClip& Rest() const { return _rest; }

private:
    void AddPart(std::string_view name, JsonView tracks);

    std::vector<std::string> _parts;
    std::vector<Channels> _channels;
    std::map<std::string, AnimationClip, std::less<>> _clips;
    AnimationClip _rest{0};
};
