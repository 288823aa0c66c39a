#pragma once

#include "base/Ref.h"
#include "engine/animation/ClipSet.h"

#include <span>
#include <vector>

class SceneObject;

// The parts of one model that a set of clips moves, found by name once, with their rest poses.
// Parts that the model lacks are left out, and so are those destroyed since.
class Rig {
public:
    // `root` must outlive the rig.
    Rig(SceneObject& root, const ClipSet& clips, float moveScale);

    // `poses` holds a pose for each part of the set.
    void Show(std::span<const PartPose> poses) const;

private:
    // What is walked for every part in every frame is kept to a quarter of a line of the cache. No list
    // holds so many parts that the index needs the bits of the channels.
    struct Part {
        SceneObject* Object;
        size_t IndexInSet : 61;
        bool Moves : 1;
        bool Turns : 1;
        bool Scales : 1;
    };
    static_assert(sizeof(Part) == 16);

    // Whether every part is still there and below the root, which needs no handle to be looked at for
    // as long as nothing is taken from the root's subtree.
    bool HasAllParts() const;

    SceneObject& _root;
    std::vector<Part> _parts;
    // Part after part, the rest values of only the sides that the clips move: position, rotation as w, x, y,
    // z, then scale.
    std::vector<float> _rests;
    float _moveScale;
    mutable bool _hadAllParts = false;
    // The root's contents stamp when they were last all found there.
    mutable uint32_t _partsCheckedAt = 0;
    // By part. Only followed after a change below the root, since they lie far from the parts in memory.
    std::vector<Ref<SceneObject>> _handles;
};
