#pragma once

#include "engine/maths/Curve.h"
#include "engine/tween/Tween.h"
#include "units/effects/Pickable.h"

#include <functional>
#include <vector>

class IResourceLoaderService;
class SimplePickableAnimator;
class ThrowItemAnimation;
struct ItemDef;

// The root of an item's model: what lies on the ground, flies to the hero or is thrown at a building.
class ItemModelController final : public PickableModelController {
public:
    // One look of the item, such as a single log or a pile, and the stacks that it stands for.
    struct StackDisplayGroup {
        int ValueMin = 0;
        int ValueMax = 0;
        Ref<SceneObject> GroupObj;

        static constexpr auto Fields(auto field) {
            using S = StackDisplayGroup;
            return std::tuple{field("ValueMin", &S::ValueMin), field("ValueMax", &S::ValueMax),
                              field("GroupObj", &S::GroupObj)};
        }
    };

    // The item's model template. A missing one is logged and gives null.
    static const ItemModelController* LoadTemplate(const IResourceLoaderService& loader, const ItemDef& item);

    SimplePickableAnimator& Animator() const { return *_animator; }
    ::ThrowItemAnimation& ThrowItemAnimation() const { return *_throwItemAnimation; }

    // A stack that no look stands for gets the look of the largest stacks.
    void DisplayStack(int value);
    // A scaling that is under way jumps to its end first.
    void ScaleAnimated(float scale, float duration);
    // Flies in an arc into the target's chest. The flight ends early when the target is destroyed.
    void AnimateHarvest(const Qel::Unit& target, float duration, bool selfDestroy,
                        std::function<void()> onComplete = {});

    static constexpr auto Fields(auto field) {
        using S = ItemModelController;
        return std::tuple{
            field("Animator", &S::_animator), field("ThrowItemAnimation", &S::_throwItemAnimation),
            field("ScaleCurve", &S::_scaleCurve), field("StackDisplayGroups", &S::_stackDisplayGroups)};
    }

private:
    void OnDestroy() override;
    Routine FlyTo(Ref<const Qel::Unit> target, float duration, bool selfDestroy,
                  std::function<void()> onComplete);

    Ref<SimplePickableAnimator> _animator;
    Ref<::ThrowItemAnimation> _throwItemAnimation;
    // Eases every scaling and, read backwards, shrinks the model in flight.
    Curve _scaleCurve = Curve::Linear(0, 0, 1, 1);
    std::vector<StackDisplayGroup> _stackDisplayGroups;
    Tween _scaleTween;
};
