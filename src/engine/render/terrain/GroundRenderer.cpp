/*
 * Draws the ground from tiles that are built once and then kept, so changing the recipe after that
 * does not alter them.
 */
#include "engine/render/terrain/GroundRenderer.h"

#include "engine/render/draw/DrawList.h"
#include "engine/scene/SceneObject.h"

void GroundRenderer::Submit(DrawList& list) {
    if (_tiles.empty())
        _tiles = GroundPlan(*this).BuildTiles();
    const glm::mat4& transform = Object().WorldMatrix();
    for (const std::shared_ptr<const Mesh>& tile : _tiles)
        list.AddMesh(*tile, transform, GetMaterial(), list.See(tile->Bounds().Transformed(transform), false));
}
