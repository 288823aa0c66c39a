/*
 * Writes the poses of a set of clips onto the objects of one model. The constructor finds each
 * part and packs the rest values of its animated sides into one flat list, and Show walks that
 * list in step with the parts, putting each pose on top of its rest. Both must take position,
 * rotation and scale in the same order and under the same flags, or the parts that follow get the
 * wrong values.
 */
#include "engine/animation/Rig.h"

#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace {

glm::vec3 TakeVector(const float*& values) {
    const glm::vec3 vector(values[0], values[1], values[2]);
    values += 3;
    return vector;
}

glm::quat TakeRotation(const float*& values) {
    // w comes first, both in glm's constructor and in the order that the rig stores.
    const glm::quat rotation(values[0], values[1], values[2], values[3]);
    values += 4;
    return rotation;
}

} // namespace

Rig::Rig(SceneObject& root, const ClipSet& clips, float moveScale) : _root(root), _moveScale(moveScale) {
    for (size_t index = 0; index < clips.Parts().size(); ++index) {
        const std::string& name = clips.Parts()[index];
        SceneObject* object = name == ClipSet::Self ? &root : root.FindDescendant(name);
        if (!object)
            continue;
        // The index in the set is kept because parts that are skipped shift the later ones: if the
        // second of three is lacking, the third is at 1 in _parts but at 2 among the poses.
        const ClipSet::Channels channels = clips.ChannelsOf(index);
        _parts.push_back({object, index, channels.Move, channels.Turn, channels.Scale});
        _handles.emplace_back(object);

        const glm::vec3 position = object->LocalPosition();
        const glm::quat rotation = object->LocalRotation();
        const glm::vec3 scale = object->LocalScale();
        if (channels.Move)
            _rests.insert(_rests.end(), {position.x, position.y, position.z});
        if (channels.Turn)
            _rests.insert(_rests.end(), {rotation.w, rotation.x, rotation.y, rotation.z});
        if (channels.Scale)
            _rests.insert(_rests.end(), {scale.x, scale.y, scale.z});
    }
}

bool Rig::HasAllParts() const {
    // Only a full find is relied on, so while a part is missing the handles are walked at every
    // call.
    if (_hadAllParts && _partsCheckedAt == _root.ContentsStamp())
        return true;
    _hadAllParts = std::ranges::all_of(
        _handles, [&](const Ref<SceneObject>& handle) { return handle && handle->IsSelfOrChildOf(_root); });
    _partsCheckedAt = _root.ContentsStamp();
    return _hadAllParts;
}

void Rig::Show(std::span<const PartPose> poses) const {
    const bool hasAllParts = HasAllParts();
    const float* rests = _rests.data();
    for (size_t index = 0; index < _parts.size(); ++index) {
        const Part& part = _parts[index];
        // The rest values of a part that is gone are passed over all the same.
        const bool isThere = hasAllParts || _handles[index];
        // Only what the clips move is written, and nothing of the part is read: with hundreds of models
        // about, each part would otherwise be fetched from far memory first.
        const PartPose& pose = poses[part.IndexInSet];
        if (part.Moves) {
            const glm::vec3 rest = TakeVector(rests);
            if (isThere)
                part.Object->SetLocalPosition(rest + pose.Move * _moveScale);
        }
        if (part.Turns) {
            const glm::quat rest = TakeRotation(rests);
            // The turn stands on the left so that it comes after the rest rotation, along the
            // parent's axes.
            if (isThere)
                part.Object->SetLocalRotation(pose.Turn * rest);
        }
        if (part.Scales) {
            const glm::vec3 rest = TakeVector(rests);
            if (isThere)
                part.Object->SetLocalScale(rest * pose.Scale);
        }
    }
}
