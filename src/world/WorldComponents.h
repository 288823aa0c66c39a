/*
 * Declares the one function that fills a component registry and the five it calls; a forward
 * declaration is enough, as the registry is passed by reference.
 */
#pragma once

class ComponentRegistry;

void RegisterWorldComponents(ComponentRegistry& registry);

// The sub-folders' shares of it.
void RegisterAIComponents(ComponentRegistry& registry);
void RegisterNightComponents(ComponentRegistry& registry);
void RegisterLocationComponents(ComponentRegistry& registry);
void RegisterBuildingsComponents(ComponentRegistry& registry);
void RegisterBreakablesComponents(ComponentRegistry& registry);
