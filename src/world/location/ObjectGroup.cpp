/*
 * Records placed objects, and forgets them all when the children are destroyed.
 */
#include "world/location/ObjectGroup.h"

#include "utils/scene/Extensions.h"

void ObjectGroup::AddEntity(SceneObject& entity) {
    _entities.emplace_back(&entity);
}

void ObjectGroup::Clear() {
    _entities.clear();
    Extensions::ClearChildren(Object(), true);
}
