#pragma once

#include "base/EnumNames.h"
#include "engine/scene/SceneObject.h"

class Camera;

// Keeps its object at an offset from a target.
class LinkTransform : public Component {
public:
    // In world axes.
    glm::vec3 Offset{0};
    bool IsInheritRotation = false;

    SceneObject* Target() const { return _target.Get(); }
    // Moves there at once.
    void SetTarget(SceneObject* target);
    void UpdatePosition() const;

    static constexpr auto Fields(auto field) {
        using S = LinkTransform;
        return std::tuple{field("_target", &S::_target), field("Offset", &S::Offset),
                          field("IsInheritRotation", &S::IsInheritRotation)};
    }

private:
    void OnLateFrame() override { UpdatePosition(); }

    Ref<SceneObject> _target;
};

// Spins its object about its own axes.
class SimpleRotateTransform : public Component {
public:
    // Degrees a second.
    glm::vec3 Speed{0};

    static constexpr auto Fields(auto field) {
        return std::tuple{field("Speed", &SimpleRotateTransform::Speed)};
    }

private:
    void OnFrame() override;
};

// Scales a unit plane so that it fills the view of a camera: its parent's, unless it is given one.
class CameraSizedPlane : public Component {
public:
    void SetCamera(Camera* cam);

    static constexpr auto Fields(auto field) {
        return std::tuple{field("_camera", &CameraSizedPlane::_camera)};
    }

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<Camera> _camera;
};

// When a component does its work. Custom is never, of its own accord.
enum class TransformUpdateMode { Custom, OnFrame, OnPhysicsStep };

constexpr auto EnumNames(TransformUpdateMode) {
    using enum TransformUpdateMode;
    return NameTable<TransformUpdateMode>(
        {{Custom, "Custom"}, {OnFrame, "OnFrame"}, {OnPhysicsStep, "OnPhysicsStep"}});
}

// Holds a target at one rotation in the world, however its parents turn.
class TransformFixator : public Component {
public:
    using Modes = TransformUpdateMode;

    Ref<SceneObject> target;
    glm::vec3 worldRotation{0};
    Modes mode = Modes::Custom;

    static constexpr auto Fields(auto field) {
        using S = TransformFixator;
        return std::tuple{field("target", &S::target), field("worldRotation", &S::worldRotation),
                          field("mode", &S::mode)};
    }

private:
    void OnFixedStep() override { FixIn(Modes::OnPhysicsStep); }
    void OnFrame() override { FixIn(Modes::OnFrame); }

    void FixIn(Modes moment) const;
};

// Copies the chosen parts of another object's pose onto its own, but only when asked to.
class TransformReplicator : public Component {
public:
    using Modes = TransformUpdateMode;

    Ref<SceneObject> target;
    bool replicatePosition = false;
    bool replicateRotation = false;
    bool replicateScale = false;
    Modes mode = Modes::Custom;

    // The position and rotation in the world, and the local scale.
    void Replicate(const SceneObject& original) const;

    static constexpr auto Fields(auto field) {
        using S = TransformReplicator;
        return std::tuple{field("target", &S::target), field("replicatePosition", &S::replicatePosition),
                          field("replicateRotation", &S::replicateRotation),
                          field("replicateScale", &S::replicateScale), field("mode", &S::mode)};
    }
};
