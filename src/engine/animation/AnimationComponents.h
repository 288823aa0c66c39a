/*
 * Declares the hook through which the animation component types enter a component registry.
 */
#pragma once

class ComponentRegistry;

void RegisterAnimationComponents(ComponentRegistry& registry);
