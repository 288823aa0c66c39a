#include "engine/animation/Rig.h"

#include "engine/scene/SceneObject.h"

Rig::Rig(SceneObject& root, const ClipSet& clips, float moveScale) : _moveScale(moveScale) {
    for (size_t index = 0; index < clips.Parts().size(); ++index) {
        const std::string& name = clips.Parts()[index];
        if (SceneObject* object = name == ClipSet::Self ? &root : root.FindDescendant(name)) {
            _parts.push_back({object, index, clips.ChannelsOf(index), object->LocalPosition(),
                              object->LocalRotation(), object->LocalScale()});
        }
    }
}

void Rig::Show(std::span<const PartPose> poses) const {
    for (const Part& part : _parts) {
        SceneObject* object = part.Object.Get();
        if (!object)
            continue;
        const PartPose& pose = poses[part.IndexInSet];
        object->SetLocalPose(part.Channels.Move ? part.RestPosition + pose.Move * _moveScale
                                                : object->LocalPosition(),
                             part.Channels.Turn ? pose.Turn * part.RestRotation : object->LocalRotation(),
                             part.Channels.Scale ? part.RestScale * pose.Scale : object->LocalScale());
    }
}
