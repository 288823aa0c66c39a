#include "engine/render/effects/SpriteRenderer.h"

#include "engine/render/draw/DrawList.h"
#include "engine/scene/SceneObject.h"

void SpriteRenderer::Submit(DrawList& list) {
    const glm::mat4& transform = Object().WorldMatrix();
    if (Facing == SpriteFacing::Ground) {
        list.AddSprite(transform[3], transform[0] * Radius, transform[2] * Radius, GetColor().Rgba(), Look);
        return;
    }

    // A halo is drawn nearer the eye, and that much smaller, so that what it surrounds does not cut it.
    const View& view = list.GetView();
    const glm::vec3 centre = transform[3];
    const float radius = Radius * Object().WorldScale().x;
    const float nearness = std::max(1 - radius / std::max(glm::distance(centre, view.Eye()), 1e-3f), 0.5f);
    list.AddSprite(glm::mix(view.Eye(), centre, nearness), view.Right() * radius * nearness,
                   view.Up() * radius * nearness, GetColor().Rgba(), Look);
}
