/*
 * Declares the single function that registers the utility components.
 */
#pragma once

/* A forward declaration is enough, since the function takes the registry by reference. */
class ComponentRegistry;

void RegisterUtilsComponents(ComponentRegistry& registry);
