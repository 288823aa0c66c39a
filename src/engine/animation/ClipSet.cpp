/*
 * Turns keyed clips into evenly spaced poses at load and plays them by mixing two neighbouring
 * samples. Reading a set takes two passes: the first gathers the parts that any clip names, the
 * second samples each clip over that whole list, so all clips of a set give their poses in the
 * same order. The key tracks are dropped once sampled. Event times, like sample times, are
 * fractions of a clip, and whole numbers count laps.
 */
#include "engine/animation/ClipSet.h"

#include "base/JsonFields.h"
#include "engine/animation/KeyTrack.h"
#include "engine/maths/Maths.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float SamplesPerSecond = 60;
// Whole multiples of this many intervals put a sample on every key written in twentieths.
constexpr size_t IntervalStep = 20;

struct PartTracks {
    KeyTrack Move;
    KeyTrack Turn;
    KeyTrack Scale;

    static constexpr auto Fields(auto field) {
        using S = PartTracks;
        return std::tuple{field("Move", &S::Move), field("Turn", &S::Turn), field("Scale", &S::Scale)};
    }

    // A side without keys keeps the default of PartPose.
    PartPose PoseAt(float time, bool loops) const {
        PartPose pose;
        if (!Move.IsEmpty())
            pose.Move = Move.ValueAt(time, loops);
        // The angles are interpolated before they become a rotation, so a full turn between two
        // keys is kept; as rotations its two ends would be the same.
        if (!Turn.IsEmpty())
            pose.Turn = FromEuler(Turn.ValueAt(time, loops));
        if (!Scale.IsEmpty())
            pose.Scale = Scale.ValueAt(time, loops);
        return pose;
    }
};

struct ClipRecord {
    float Length = 1;
    bool Loop = false;
    OrderedMap<std::string, PartTracks> Parts;
    std::vector<ClipEvent> Events;

    static constexpr auto Fields(auto field) {
        using S = ClipRecord;
        return std::tuple{field("Length", &S::Length), field("Loop", &S::Loop), field("Parts", &S::Parts),
                          field("Events", &S::Events)};
    }
};

} // namespace

void ReadJson(JsonView json, ClipEvent& event) {
    const std::vector<JsonView> pair = json.Elements(2);
    event = {pair[0].AsFloat(), pair[1].AsString()};
    // A fraction of the clip's length, not seconds.
    if (event.Time < 0 || event.Time > 1)
        json.Fail("the time of an event lies between 0 and 1");
}

// Two samples for each part, since Sample reads both ends of the single interval.
AnimationClip::AnimationClip(size_t partCount) : _samples(2 * partCount) {}

AnimationClip::AnimationClip(JsonView json, std::span<const std::string> parts) {
    const auto record = FromJson<ClipRecord>(json);
    // A length of 0 would give no intervals, and the sample times below would divide by 0.
    if (record.Length <= 0)
        json.Fail("a clip must last longer than 0 seconds");

    _length = record.Length;
    _loops = record.Loop;
    _events = record.Events;
    // CollectEvents hands events out in list order. A stable sort keeps events with equal times as
    // they were written.
    std::ranges::stable_sort(_events, {}, &ClipEvent::Time);

    // Rounds up to a multiple of 20 at no fewer than 60 samples a second. A clip of 0.5 seconds
    // needs 30 intervals and gets 40, so a key at 0.35 falls on sample 14.
    _intervals = IntervalStep * static_cast<size_t>(std::ceil(_length * SamplesPerSecond / IntervalStep));
    // One sample more than there are intervals, so that the last interval has an end.
    for (size_t sample = 0; sample <= _intervals; ++sample) {
        const float time = static_cast<float>(sample) / static_cast<float>(_intervals);
        for (const std::string& part : parts) {
            // A part that this clip leaves alone still takes its place, or the poses of later
            // parts would shift.
            const PartTracks* tracks = record.Parts.Find(part);
            _samples.push_back(tracks ? tracks->PoseAt(time, _loops) : PartPose{});
        }
    }
}

// The span must have as many poses as the clip has parts, since its size is the stride through the
// samples. A clip that does not loop needs a time of at least 0.
void AnimationClip::Sample(float time, std::span<PartPose> poses) const {
    const float phase = _loops ? time - std::floor(time) : std::min(time, 1.0f);
    const float position = phase * static_cast<float>(_intervals);
    // With 40 intervals, time 0.26 gives position 10.4: interval 10 and share 0.4. At time 1 the
    // position is 40, so the interval is held at 39 and the share becomes 1.
    const size_t interval = std::min(static_cast<size_t>(position), _intervals - 1);
    const float share = position - static_cast<float>(interval);

    const size_t first = interval * poses.size();
    for (size_t part = 0; part < poses.size(); ++part)
        poses[part] = Mix(_samples[first + part], _samples[first + poses.size() + part], share);
}

bool AnimationClip::HasEvent(std::string_view method) const {
    return std::ranges::find(_events, method, &ClipEvent::Method) != _events.end();
}

void AnimationClip::CollectEvents(float from, float to, std::vector<const ClipEvent*>& events) const {
    if (_events.empty())
        return;

    // An event at the very end of one lap falls on the first moment of the next.
    const int firstLap = _loops ? std::max(static_cast<int>(from) - 1, 0) : 0;
    const int lastLap = _loops ? static_cast<int>(to) : 0;
    // From 2.0 to 2.1 a loop tries laps 1 and 2: an event at 1 is found in lap 1 and an event at 0
    // in lap 2, both at 2.0.
    for (int lap = firstLap; lap <= lastLap; ++lap) {
        for (const ClipEvent& event : _events) {
            const float time = static_cast<float>(lap) + event.Time;
            // Leaving out the end means that calls which carry on from one another give an event
            // of a lap once.
            if (from <= time && time < to)
                events.push_back(&event);
        }
    }
}

void ReadJson(JsonView json, ClipSet& set) {
    for (const auto& [name, clip] : json.Members()) {
        if (const std::optional<JsonView> parts = clip.Find("Parts")) {
            for (const auto& [part, tracks] : parts->Members())
                set.AddPart(part, tracks);
        }
    }
    // Waits until the part list is complete, since a clip sampled earlier would lack the parts
    // found after it.
    for (const auto& [name, clip] : json.Members())
        set._clips.emplace(name, AnimationClip(clip, set._parts));
    set._rest = AnimationClip(set._parts.size());
}

// Runs for each part of each clip. Parts and channels grow together, so one index serves both.
void ClipSet::AddPart(std::string_view name, JsonView tracks) {
    const size_t index = std::ranges::find(_parts, name) - _parts.begin();
    if (index == _parts.size()) {
        _parts.emplace_back(name);
        _channels.emplace_back();
    }
    // Channels add up over the clips: if one clip moves a part and another turns it, both sides
    // are marked.
    _channels[index].Move |= tracks.Find("Move").has_value();
    _channels[index].Turn |= tracks.Find("Turn").has_value();
    _channels[index].Scale |= tracks.Find("Scale").has_value();
}

// The pointer stays good while the set lives and keeps the clip, since a map does not move its
// entries.
const AnimationClip* ClipSet::Find(std::string_view name) const {
    const auto found = _clips.find(name);
    return found == _clips.end() ? nullptr : &found->second;
}
