#pragma once

class ComponentRegistry;

// Also gives templates the node keys "rect", "image" and "label".
void RegisterCanvasComponents(ComponentRegistry& registry);
