/*
 * Makes a world shape from the obstacle's local box or capsule with its object's position,
 * rotation and scale.
 */
#include "engine/navigation/NavigationObstacle.h"

#include "engine/scene/SceneObject.h"

PhysicsShape NavigationObstacle::WorldShape() const {
    const PhysicsShape local =
        _radius > 0 ? PhysicsShape::Capsule(_centre, _radius, _size.y) : PhysicsShape::Box(_centre, _size);
    return local.Placed(Object().Position(), Object().Rotation(), Object().WorldScale());
}
