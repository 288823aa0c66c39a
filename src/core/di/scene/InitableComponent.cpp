#include "core/di/scene/InitableComponent.h"

#include "core/di/ContainerHolder.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

void InitableComponent::Initialize(SceneObject& object, bool recursive) {
    std::vector<IInitable*> initables = object.GetComponents<IInitable>();
    if (recursive)
        std::ranges::copy(object.GetComponentsInChildren<IInitable>(), std::back_inserter(initables));

    std::ranges::stable_sort(initables, {}, &IInitable::Priority);
    for (IInitable* initable : initables)
        initable->OnInitDone();
}

void InitableComponent::OnInitDone() {
    if (std::exchange(_initialized, true))
        return;
    Inject(ContainerHolder::Container());
    SafeStart();
}

void InitableComponent::OnStart() {
    if (*GameInitState::InitComplete)
        InitableComponent::OnInitDone();
}

void InitableComponent::OnFrame() {
    if (_initialized)
        SafeUpdate();
}
