/*
 * Fits each outermost canvas to the screen: its object is scaled by the scaler's factor and its
 * rectangle gets the screen's size divided by that factor. A canvas that lies on another leaves
 * its rectangle alone and takes its drawing camera from the outermost one. Enabling a canvas or
 * its scaler fits it at once, and every layout pass checks it again.
 */
#include "engine/canvas/Canvas.h"

#include "engine/canvas/CanvasSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

Canvas& Canvas::RootCanvas() {
    Canvas* outer = OuterCanvas();
    return outer ? outer->RootCanvas() : *this;
}

float Canvas::ScaleFactor() const {
    const auto* scaler = Object().GetComponent<CanvasScaler>();
    return scaler && scaler->IsEnabled() ? scaler->ScaleFor(Screen::Size()) : 1;
}

void Canvas::OnEnable() {
    CanvasSystem::Add(*this);
    FitScreen();
}

void Canvas::OnDisable() {
    CanvasSystem::Remove(*this);
}

// The search starts at the parent, as one from its own object could find this canvas itself.
Canvas* Canvas::OuterCanvas() const {
    const SceneObject* parent = Object().Parent();
    return parent ? parent->GetComponentInParent<Canvas>() : nullptr;
}

void Canvas::FitScreen() {
    if (OuterCanvas())
        return;
    const glm::vec2 screen = Screen::Size();
    const float scale = ScaleFactor();
    UiRect& rect = Rect();
    // Nothing is written while the fit still holds, as this runs in every layout pass.
    if (rect.SizeDelta() == screen / scale && Object().LocalScale().x == scale)
        return;
    Object().SetLocalScale(glm::vec3(scale));
    rect.SetAnchoredPosition(screen * rect.Pivot());
    rect.SetAnchors({});
    rect.SetSizeDelta(screen / scale);
}

const Camera* Canvas::DrawingCamera() const {
    if (const Canvas* outer = OuterCanvas())
        return outer->DrawingCamera();
    const Camera* camera = Mode == CanvasMode::Camera ? WorldCamera.Get() : nullptr;
    return camera && camera->IsActiveAndEnabled() ? camera : nullptr;
}

float CanvasScaler::ScaleFor(glm::vec2 screenSize) const {
    const glm::vec2 ratio = screenSize / ReferenceResolution;
    float scale = std::pow(ratio.x, 1 - MatchWidthOrHeight) * std::pow(ratio.y, MatchWidthOrHeight);
    // With the defaults, a 1280x1080 screen gives a scale of 1; a minimum width of 1600 lowers it
    // to 1280 / 1600 = 0.8, so the canvas becomes 1600 by 1350 units.
    for (int axis = 0; axis < 2; ++axis) {
        if (MinimumSize[axis] > 0)
            scale = std::min(scale, screenSize[axis] / MinimumSize[axis]);
    }
    return scale;
}

void CanvasScaler::OnEnable() {
    if (auto* canvas = Object().GetComponent<Canvas>())
        canvas->FitScreen();
}
