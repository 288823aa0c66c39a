#pragma once

#include "engine/maths/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

#include <optional>
#include <vector>

class View;

struct Ray {
    glm::vec3 Origin{0};
    // One unit long.
    glm::vec3 Direction{0, 0, 1};

    glm::vec3 PointAt(float distance) const { return Origin + Direction * distance; }
};

// Shows the world on the whole screen, looking along its object's +z. Its conversions need no window.
class Camera : public Component {
public:
    // The first enabled camera whose object has the tag "MainCamera"; null if there is none.
    static Camera* Main();
    // The enabled cameras, in the order in which they draw.
    static std::vector<Camera*> All();

    // Vertical, in degrees.
    float FieldOfView = 40;
    // If above 0, the least horizontal field of view: a narrow window then sees more above and below
    // rather than less to the sides.
    float FieldOfViewAcross = 0;
    bool Orthographic = false;
    // Half the height that an orthographic camera sees.
    float OrthographicSize = 5;
    float Near = 0.5f;
    float Far = 200;
    LayerMask CullingMask = LayerMask::All();
    // A camera draws over those of lower depth.
    float Depth = 0;
    // If not, what earlier cameras drew shows through.
    bool Clears = true;
    // What it clears to; the colour of the fog if there is none.
    std::optional<Color> Background;

    glm::ivec2 PixelSize() const;
    float Aspect() const;
    // FieldOfView, or more in a window too narrow for FieldOfViewAcross.
    float VerticalFieldOfView(float aspect) const;
    View GetView(float aspect) const;

    // A viewport point runs from 0 to 1 across the picture, a screen point is in pixels, and both start
    // at the lower left. Their z is the distance in front of the camera, negative behind it.
    glm::vec3 WorldToViewportPoint(glm::vec3 point) const;
    glm::vec3 WorldToScreenPoint(glm::vec3 point) const;
    glm::vec3 ViewportToWorldPoint(glm::vec3 point) const;
    glm::vec3 ScreenToWorldPoint(glm::vec3 point) const;
    // It starts on the near plane.
    Ray ScreenPointToRay(glm::vec2 point) const;

    static constexpr auto Fields(auto field) {
        using S = Camera;
        return std::tuple{field("FieldOfView", &S::FieldOfView),
                          field("FieldOfViewAcross", &S::FieldOfViewAcross),
                          field("Orthographic", &S::Orthographic),
                          field("OrthographicSize", &S::OrthographicSize),
                          field("Near", &S::Near),
                          field("Far", &S::Far),
                          field("CullingMask", &S::CullingMask),
                          field("Depth", &S::Depth),
                          field("Clears", &S::Clears),
                          field("Background", &S::Background)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// While enabled, blurs all that has been drawn up to and including the camera on its object.
class BlurEffect : public Component {
public:
    // In pixels of a screen 1080 high.
    float Size = 3;
    int Iterations = 2;

    static constexpr auto Fields(auto field) {
        return std::tuple{field("Size", &BlurEffect::Size), field("Iterations", &BlurEffect::Iterations)};
    }
};
