/*
 * Declares the function that adds the navigation components to a registry.
 */
#pragma once

class ComponentRegistry;

void RegisterNavigationComponents(ComponentRegistry& registry);
