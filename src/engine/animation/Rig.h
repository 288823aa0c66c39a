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
    struct Part {
        SceneObject* Object;
        size_t IndexInSet;
        ClipSet::Channels Channels;
        glm::vec3 RestPosition;
        glm::quat RestRotation;
        glm::vec3 RestScale;
    };

    // Whether every part is still there and below the root, which needs no handle to be looked at for
    // as long as nothing is taken from the root's subtree.
    bool HasAllParts() const;

    SceneObject& _root;
    std::vector<Part> _parts;
    // By part. Only followed after a change below the root, since they lie far from the parts in memory.
    std::vector<Ref<SceneObject>> _handles;
    float _moveScale;
    mutable bool _hadAllParts = false;
    // The root's contents stamp when they were last all found there.
    mutable uint32_t _partsCheckedAt = 0;
};
