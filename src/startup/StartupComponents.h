/*
 * Declares the function that adds the start-up components to a registry.
 */
#pragma once

class ComponentRegistry;

void RegisterStartupComponents(ComponentRegistry& registry);
