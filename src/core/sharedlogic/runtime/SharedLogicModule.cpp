/*
 * Loads a module's stored state or its default, and looks up the shared logic's services in the
 * module's container.
 */
#include "core/sharedlogic/runtime/SharedLogicModule.h"

void ISharedLogicModule::LoadState(const ModuleStates& stored, const std::string& name) {
    if (const std::optional<Bytes>* bytes = stored.Find(name))
        SetSerializedState(bytes->value());
    else
        MakeDefaultState();
}

ISharedLogic& SharedLogicModuleBase::SharedLogic() const {
    // Looked up on first use and then kept, unlike the two callers below, which are resolved at
    // each call.
    if (!_sharedLogic)
        _sharedLogic = _container->Resolve<ISharedLogic>();
    return *_sharedLogic;
}

IScheduledActionCaller& SharedLogicModuleBase::ScheduledActionCaller() const {
    return *_container->Resolve<IScheduledActionCaller>();
}

IOrderedScheduledActionCaller& SharedLogicModuleBase::OrderedScheduledActionCaller() const {
    return *_container->Resolve<IOrderedScheduledActionCaller>();
}
