/*
 * Two components that react to the pointer, one by toggling another object on a click, the other
 * by scaling an element. Both get ready in OnCreate: the first subscribes to its button, the
 * second picks its element and stores that element's scale. Press and release then run through
 * ScaleTo, which starts a tween unless Interactable is off.
 */
#pragma once

#include "engine/canvas/pointer/PointerHandlers.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

// Makes the button of its own object switch another object on and off.
class ActivateObjectButtonTemp : public Component {
public:
    Ref<SceneObject> TargetObject;

    void SwitchObject() const;

    static constexpr auto Fields(auto field) {
        return std::tuple{field("TargetObject", &ActivateObjectButtonTemp::TargetObject)};
    }

private:
    void OnCreate() override;
};

struct PointerAnimationInfo {
    // Factors on the starting scale, not a scale of their own: an element at (2, 2, 1) shrinks to
    // (1.9, 1.9, 1).
    glm::vec3 Scale{0.95f, 0.95f, 1};
    float Time = 0.1f;

    static constexpr auto Fields(auto field) {
        return std::tuple{field("Scale", &PointerAnimationInfo::Scale),
                          field("Time", &PointerAnimationInfo::Time)};
    }
};

// Shrinks an element while it is pressed.
class PointerAnimations : public Component, public IPressHandler {
public:
    PointerAnimationInfo PressAnimationInfo;
    // What shrinks in place of this object.
    Ref<SceneObject> OverridedRect;
    bool Interactable = true;

    void OnPointerDown(const PointerEvent&) override { ScaleTo(_startScale * PressAnimationInfo.Scale); }
    void OnPointerUp(const PointerEvent&) override { ScaleTo(_startScale); }

    static constexpr auto Fields(auto field) {
        using S = PointerAnimations;
        return std::tuple{field("PressAnimationInfo", &S::PressAnimationInfo),
                          field("OverridedRect", &S::OverridedRect), field("Interactable", &S::Interactable)};
    }

private:
    void OnCreate() override;
    void ScaleTo(glm::vec3 scale) const;

    // Set in OnCreate to OverridedRect, or to this object when that is empty.
    Ref<SceneObject> _rect;
    glm::vec3 _startScale{1};
};
