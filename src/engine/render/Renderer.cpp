/*
 * Keeps the list of enabled renderers, which each one joins in OnEnable and leaves in OnDisable,
 * and sets their colours by name.
 */
#include "engine/render/Renderer.h"

#include "base/Global.h"

namespace {

Global<std::vector<Renderer*>> renderers;

} // namespace

const std::vector<Renderer*>& Renderer::All() {
    return *renderers;
}

void Renderer::SetColor(std::string_view property, Color color) {
    if (property == "_Color")
        _color = color;
    else if (property == "_EmissionColor")
        _emission = color;
    else if (property == "_Tint")
        _tint = color;
}

void Renderer::OnEnable() {
    renderers->push_back(this);
}

void Renderer::OnDisable() {
    // The others keep their order.
    std::erase(*renderers, this);
}
