/*
 * Declares the function that adds the UI components to a registry.
 */
#pragma once

class ComponentRegistry;

void RegisterUiComponents(ComponentRegistry& registry);
