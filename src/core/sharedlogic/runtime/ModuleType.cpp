/*
 * Creates a module on its first resolve, injects it, and hands the same instance to later resolves
 * under any of its keys until the provider tears it down.
 */
#include "core/sharedlogic/runtime/ModuleType.h"

#include "base/Log.h"

std::shared_ptr<ISharedLogicModule> ModuleType::Instantiate(Container& container) const {
    try {
        return Create(container);
    } catch (const std::exception& error) {
        Log::Error("Can't create module instance of type {}, exception: {}", Type().FullName(), error.what());
        return nullptr;
    }
}

ModuleProvider::~ModuleProvider() {
    if (_instance)
        _type.TearDown(*_instance);
}

void ModuleProvider::RegisterIn(Container& container) {
    for (const ModuleType::Key& key : _type.Keys) {
        container.RegisterCustom(key.Type, [self = Ref<ModuleProvider>(this), &container, cast = key.Cast] {
            return cast(self->GetObject(container));
        });
    }
}

const std::shared_ptr<ISharedLogicModule>& ModuleProvider::GetObject(Container& container) {
    // The flag is set before the constructor runs, so one that threw is not tried again and later
    // resolves get null.
    if (std::exchange(_isCreated, true))
        return _instance;

    // Kept before it is injected, so that modules may depend on one another.
    _instance = _type.Instantiate(container);
    if (_instance)
        _type.BuildUp(container, *_instance);
    return _instance;
}
