/*
 * Registers the three collider shapes and the rigid body under their names, all with the same
 * creation priority. Collider itself is abstract and is left out.
 */
#include "engine/physics/PhysicsComponents.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentRegistry.h"

void RegisterPhysicsComponents(ComponentRegistry& registry) {
    registry.Add<BoxCollider>("BoxCollider", CreationPriority::Engine);
    registry.Add<CapsuleCollider>("CapsuleCollider", CreationPriority::Engine);
    registry.Add<SphereCollider>("SphereCollider", CreationPriority::Engine);
    registry.Add<Rigidbody>("Rigidbody", CreationPriority::Engine);
}
