#pragma once

#include "core/di/Container.h"

#include <memory>

// The one container of the process, in which start-up registers every service.
namespace ContainerHolder {

// Made empty at the first call.
::Container& Container();
void SetContainer(std::shared_ptr<::Container> container);

} // namespace ContainerHolder

// Fills the caller's dependency fields from the process's container: `BuildUp(this);`
template <typename T>
void BuildUp(T* object) {
    ContainerHolder::Container().BuildUp(object);
}

// Asks the process's container: `Resolve<IGui>()->Close(this);`
template <typename T>
Resolved<T> Resolve(DependencyName name = {}) {
    return ContainerHolder::Container().Resolve<T>(name);
}
