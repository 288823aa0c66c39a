#pragma once

class ComponentRegistry;

void RegisterScreensComponents(ComponentRegistry& registry);

// Its parts, each beside what it registers.

void RegisterDialogsComponents(ComponentRegistry& registry);
void RegisterInventoryComponents(ComponentRegistry& registry);
