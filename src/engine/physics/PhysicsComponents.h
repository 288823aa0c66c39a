/*
 * Declares the one call that registers the physics components.
 */
#pragma once

class ComponentRegistry;

void RegisterPhysicsComponents(ComponentRegistry& registry);
