#include "engine/animation/Rig.h"

#include "engine/scene/SceneObject.h"

#include <algorithm>

Rig::Rig(SceneObject& root, const ClipSet& clips, float moveScale) : _root(root), _moveScale(moveScale) {
    for (size_t index = 0; index < clips.Parts().size(); ++index) {
        const std::string& name = clips.Parts()[index];
        if (SceneObject* object = name == ClipSet::Self ? &root : root.FindDescendant(name)) {
            _parts.push_back({object, index, clips.ChannelsOf(index), object->LocalPosition(),
                              object->LocalRotation(), object->LocalScale()});
            _handles.emplace_back(object);
        }
    }
}

bool Rig::HasAllParts() const {
    if (_hadAllParts && _partsCheckedAt == _root.ContentsStamp())
        return true;
    _hadAllParts = std::ranges::all_of(
        _handles, [&](const Ref<SceneObject>& handle) { return handle && handle->IsSelfOrChildOf(_root); });
    _partsCheckedAt = _root.ContentsStamp();
    return _hadAllParts;
}

void Rig::Show(std::span<const PartPose> poses) const {
    const bool hasAllParts = HasAllParts();
    for (size_t index = 0; index < _parts.size(); ++index) {
        const Part& part = _parts[index];
        if (!hasAllParts && !_handles[index])
            continue;
        // Only what the clips move is written, and nothing of the part is read: with hundreds of models
        // about, each part would otherwise be fetched from far memory first.
        SceneObject& object = *part.Object;
        const PartPose& pose = poses[part.IndexInSet];
        if (part.Channels.Move)
            object.SetLocalPosition(part.RestPosition + pose.Move * _moveScale);
        if (part.Channels.Turn)
            object.SetLocalRotation(pose.Turn * part.RestRotation);
        if (part.Channels.Scale)
            object.SetLocalScale(part.RestScale * pose.Scale);
    }
}
