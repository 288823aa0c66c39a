#include "core/di/ContainerHolder.h"

#include "base/Global.h"

namespace {

Global<std::shared_ptr<Container>> current;

} // namespace

Container& ContainerHolder::Container() {
    if (!*current)
        *current = std::make_shared<::Container>();
    return **current;
}

void ContainerHolder::SetContainer(std::shared_ptr<::Container> container) {
    current->swap(container);
}
