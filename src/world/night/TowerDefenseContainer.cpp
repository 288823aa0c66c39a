/*
 * Keeps the night's scene pieces reachable through the container from creation to destruction, and
 * finds paths by id.
 */
#include "world/night/TowerDefenseContainer.h"

#include "core/di/ContainerHolder.h"
#include "core/di/GameContainerExtensions.h"
#include "engine/scene/SceneObject.h"
#include "world/night/PathHighlighter.h"

#include <algorithm>

// The result points into _pathes, so it holds until that vector changes. The first of two equal
// ids wins.
const TowerDefenseContainer::PathData* TowerDefenseContainer::FindPath(std::string_view id) const {
    const auto path = std::ranges::find(_pathes, id, &PathData::Id);
    return path != _pathes.end() ? &*path : nullptr;
}

void TowerDefenseContainer::OnCreate() {
    ContainerHolder::Container().RegisterInstance<TowerDefenseContainer>(this);
    _pathHighlighter = Object().GetComponent<::PathHighlighter>();
}

void TowerDefenseContainer::OnDestroy() {
    GameContainerExtensions::UnregisterInstance<TowerDefenseContainer>(ContainerHolder::Container(), this);
}
