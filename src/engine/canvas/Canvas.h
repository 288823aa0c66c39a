#pragma once

#include "base/EnumNames.h"
#include "engine/canvas/UiComponent.h"

class Camera;

// When a canvas is drawn: after all cameras, or straight after its own (and so under that one's blur).
// Either way it covers the screen and its world positions are pixels.
enum class CanvasMode { Overlay, Camera };

constexpr auto EnumNames(CanvasMode) {
    return NameTable<CanvasMode>({{CanvasMode::Overlay, "Overlay"}, {CanvasMode::Camera, "Camera"}});
}

// The root of a tree of rectangles. Parents are drawn before their children, and children in their order.
class Canvas : public UiComponent {
public:
    CanvasMode Mode = CanvasMode::Overlay;
    Ref<Camera> WorldCamera; // without one the canvas is an overlay
    int SortOrder = 0;       // higher is in front
    // A canvas that lies on another is just a rectangle of it, unless this gives it a SortOrder of its own.
    bool OverrideSorting = false;

    // The outermost canvas that this one lies on, or itself.
    Canvas& RootCanvas();
    // Pixels to a canvas unit.
    float ScaleFactor() const;
    // The camera after which it is drawn; null for an overlay.
    const Camera* DrawingCamera() const;

    static constexpr auto Fields(auto field) {
        using S = Canvas;
        return std::tuple{field("Mode", &S::Mode), field("Camera", &S::WorldCamera),
                          field("SortOrder", &S::SortOrder), field("OverrideSorting", &S::OverrideSorting)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CanvasScaler;
    friend class CanvasSystem;

    Canvas* OuterCanvas() const;
    void FitScreen();
};

// Scales the canvas on its object with the screen, so that screens are laid out for one reference size.
class CanvasScaler : public Component {
public:
    glm::vec2 ReferenceResolution{1920, 1080};
    // At 0 the canvas is always as wide as the reference, at 1 as high.
    float MatchWidthOrHeight = 1;
    // The canvas is never smaller than this: in a window too narrow or too low for it, it is matched to the
    // width or the height that would be cut. Zero leaves that side free.
    glm::vec2 MinimumSize{0};

    float ScaleFor(glm::vec2 screenSize) const;

    static constexpr auto Fields(auto field) {
        using S = CanvasScaler;
        return std::tuple{field("ReferenceResolution", &S::ReferenceResolution),
                          field("MatchWidthOrHeight", &S::MatchWidthOrHeight),
                          field("MinimumSize", &S::MinimumSize)};
    }

protected:
    void OnEnable() override;
};
