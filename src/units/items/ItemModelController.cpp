/*
 * Loads an item's model, matches its look to the stack size, and animates its scale and its flight
 * to a unit. AnimateHarvest only starts the FlyTo routine, which moves the model once a frame,
 * then calls back and destroys it if asked.
 */
#include "units/items/ItemModelController.h"

#include "app/resources/ResourceLoaderService.h"
#include "app/resources/ResourcePath.h"
#include "base/Log.h"
#include "core/sharedlogic/definitions/ItemDefs.h"
#include "engine/tween/Tweens.h"
#include "units/model/UnitModelController.h"
#include "units/unit/UnitTime.h"
#include "utils/maths/MathUtils.h"

#include <algorithm>

const ItemModelController* ItemModelController::LoadTemplate(const IResourceLoaderService& loader,
                                                             const ItemDef& item) {
    const auto* model =
        loader.LoadResource<ItemModelController>(ResourcePath::Items::GetModelPath(item.ModelFilename));
    if (!model)
        Log::Error("There is no model for item with id {}", item.ModelFilename);
    return model;
}

void ItemModelController::DisplayStack(int value) {
    auto shown = std::ranges::find_if(_stackDisplayGroups, [=](const StackDisplayGroup& group) {
        return group.ValueMin <= value && value <= group.ValueMax;
    });
    // With looks for 1 to 1 and 2 to 5, both 9 and 0 get the second one. If there are no looks at
    // all, the loop below does not run and the end iterator is never read.
    if (shown == _stackDisplayGroups.end())
        shown = std::ranges::max_element(_stackDisplayGroups, {}, &StackDisplayGroup::ValueMax);

    // Comparing objects, not groups, keeps an object visible when several ranges share it.
    for (const StackDisplayGroup& group : _stackDisplayGroups)
        group.GroupObj->SetActive(group.GroupObj == shown->GroupObj);
}

void ItemModelController::ScaleAnimated(float scale, float duration) {
    _scaleTween.Complete();
    _scaleTween = Tweens::Scale(Object(), scale, duration).SetEase(_scaleCurve);
}

void ItemModelController::AnimateHarvest(const Qel::Unit& target, float duration, bool selfDestroy,
                                         std::function<void()> onComplete) {
    StartRoutine(FlyTo(&target, duration, selfDestroy, std::move(onComplete)));
}

Routine ItemModelController::FlyTo(Ref<const Qel::Unit> target, float duration, bool selfDestroy,
                                   std::function<void()> onComplete) {
    const glm::vec3 start = Object().Position();
    // A duration of 0 skips the loop, so the division by it below never happens.
    for (float timer = 0; timer < duration && target;) {
        timer += UnitTime::FrameDelta();
        // The end is read anew each frame, so the flight follows a moving target.
        const glm::vec3 end = target->Model().GetPosition(UnitKeyPoints::Chest);
        const glm::vec3 handle = (start + end) / 2.0f + Axis::Up;
        const float progress = timer / duration;
        // At a quarter of the way the curve is read at 0.75, which the default straight line turns
        // into a scale of 0.75.
        Object().SetLocalScale(glm::vec3(_scaleCurve.Evaluate(1 - progress)));
        Object().SetPosition(MathUtils::PointOnQuadCurve(start, handle, end, progress));
        co_await NextFrame();
    }

    // This also runs when the target vanished midway, so callers can rely on it to finish their
    // work.
    if (onComplete)
        onComplete();
    if (selfDestroy)
        Destroy(Object());
}

void ItemModelController::OnDestroy() {
    _scaleTween.Kill();
}
