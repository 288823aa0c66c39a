/*
 * Passes an animated colour on to a renderer's material or to a canvas graphic. Each component
 * looks up its target once on creation and then writes the colour to it every frame, whether or
 * not it has changed.
 */
#include "utils/visual/ColorAnimationProxies.h"

#include "base/Log.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

void ColorAnimationProxy::OnCreate() {
    if (_materialIdx != 0) {
        Log::Error("Material id is outside of range");
        // The renderer stays unset, which makes OnFrame do nothing from then on.
        return;
    }
    _renderer = Object().GetComponent<Renderer>();
    _renderer->SetColor(_colorShaderId, AnimatedColor);
}

void ColorAnimationProxy::OnFrame() {
    if (_renderer)
        _renderer->SetColor(_colorShaderId, AnimatedColor);
}

void UIColorAnimationProxy::OnCreate() {
    _target = Object().GetComponent<Graphic>();
}

void UIColorAnimationProxy::OnLateFrame() {
    _target->SetColor(AnimatedColor);
}
