/*
 * Passes each fixed step on to the physics world.
 */
#include "engine/physics/PhysicsSystem.h"

#include "engine/physics/PhysicsWorld.h"

void PhysicsSystem::FixedStep() {
    PhysicsWorld::Instance().Step();
}
