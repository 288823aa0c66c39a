/*
 * Declares the registration call; a forward declaration of the registry is enough.
 */
#pragma once

class ComponentRegistry;

void RegisterPlatformComponents(ComponentRegistry& registry);
