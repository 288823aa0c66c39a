/*
 * Declares the single call that fills a registry with the application's components.
 */
#pragma once

class ComponentRegistry;

void RegisterAppComponents(ComponentRegistry& registry);
