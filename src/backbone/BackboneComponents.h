/*
 * Declares the one call that registers the backbone's components.
 */
#pragma once

class ComponentRegistry;

void RegisterBackboneComponents(ComponentRegistry& registry);
