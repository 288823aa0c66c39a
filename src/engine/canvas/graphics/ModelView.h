#pragma once

#include "engine/canvas/graphics/Graphic.h"

#include <memory>

class RenderTarget;

// Shows a live 3D object, animation and all, in its rectangle. The object may hang anywhere, also below this
// one; on a layer that no camera draws it is seen only here.
class ModelView : public Graphic {
public:
    ModelView();
    ~ModelView() override;

    Ref<SceneObject> Model;

    // The view, in the model's own space: what is in the middle, how many metres fit from top to bottom, and
    // the degrees by which it is seen from the side and from above.
    glm::vec3 Centre{0, 1, 0};
    float Height = 2.4f;
    float Yaw = 20;
    float Pitch = 10;

    void Draw(CanvasPainter& painter) override;

    static constexpr auto Fields(auto field) {
        using S = ModelView;
        return std::tuple_cat(Graphic::Fields(field),
                              std::tuple{field("Model", &S::Model), field("Centre", &S::Centre),
                                         field("Height", &S::Height), field("Yaw", &S::Yaw),
                                         field("Pitch", &S::Pitch)});
    }

private:
    std::unique_ptr<RenderTarget> _target;
};
