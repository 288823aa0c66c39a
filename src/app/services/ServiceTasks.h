#pragma once

#include "app/services/Service.h"
#include "app/tasks/Task.h"
#include "core/di/ContainerHolder.h"

// Registers a singleton that is made and injected when it is first asked for.
template <typename TBase, typename TDerived = TBase>
class BaseServiceInitializationTask : public AutoCompletedTask {
    void AutoCompletedRun() override { ContainerHolder::Container().RegisterSingleton<TBase, TDerived>(); }
};

// Registers before it injects, so that a service can find itself while it loads.
template <typename T>
class RegisterAndLoadServiceTask : public AutoCompletedTask {
    void AutoCompletedRun() override {
        const auto service = std::make_shared<T>();
        ContainerHolder::Container().RegisterInstance<T>(service);
        BuildUp(service.get());
        if constexpr (std::derived_from<T, ILoadableService>)
            static_cast<ILoadableService&>(*service).Load();
    }
};

template <typename T>
class UnregisterAndUnloadServiceTask : public AutoCompletedTask {
    void AutoCompletedRun() override {
        const std::shared_ptr<T> service = Resolve<T>();
        ContainerHolder::Container().Unregister<T>();
        if constexpr (std::derived_from<T, IUnloadableService>) {
            if (service)
                static_cast<IUnloadableService&>(*service).Unload();
        }
    }
};
