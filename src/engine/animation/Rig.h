#pragma once

#include "base/Ref.h"
#include "engine/animation/ClipSet.h"

#include <span>
#include <vector>

class SceneObject;

// The parts of one model that a set of clips moves, found by name once, with their rest poses.
// Parts that the model lacks are left out.
class Rig {
public:
    Rig(SceneObject& root, const ClipSet& clips, float moveScale);

    // `poses` holds a pose for each part of the set.
    void Show(std::span<const PartPose> poses) const;

private:
    struct Part {
        Ref<SceneObject> Object;
        size_t IndexInSet;
        ClipSet::Channels Channels;
        glm::vec3 RestPosition;
        glm::quat RestRotation;
        glm::vec3 RestScale;
    };

    std::vector<Part> _parts;
    float _moveScale;
};
