/*
 * Declares the one call that registers the components of the screens, and the functions for the
 * separate groups that it runs.
 */
#pragma once

// The declarations take it by reference, so its full definition is not needed.
class ComponentRegistry;

void RegisterScreensComponents(ComponentRegistry& registry);

// Its parts, each beside what it registers.

void RegisterControlsComponents(ComponentRegistry& registry);
void RegisterDebugComponents(ComponentRegistry& registry);
void RegisterDialogsComponents(ComponentRegistry& registry);
void RegisterExperienceComponents(ComponentRegistry& registry);
void RegisterInventoryComponents(ComponentRegistry& registry);
void RegisterMarkersComponents(ComponentRegistry& registry);
void RegisterPropertiesComponents(ComponentRegistry& registry);
void RegisterTradingComponents(ComponentRegistry& registry);
