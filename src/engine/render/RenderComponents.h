/*
 * Declares the call that makes the rendering components known to a registry.
 */
#pragma once

class ComponentRegistry;

void RegisterRenderComponents(ComponentRegistry& registry);
