/*
 * Places the copies of all rules at the first draw, then tests each one against the view at every
 * call. The object's matrix, the rules and the clearings are read only that once. Copies point at
 * meshes owned elsewhere, so the models must outlive them.
 */
#include "engine/render/terrain/ScatterRenderer.h"

#include "engine/render/draw/DrawList.h"
#include "engine/render/terrain/GroundRenderer.h"
#include "engine/scene/SceneObject.h"

void ScatterRenderer::Submit(DrawList& list) {
    if (!_copies)
        _copies = PlaceCopies();
    for (const Copy& copy : *_copies) {
        const auto visibility = list.See(copy.Bounds, copy.CastsShadow);
        if (!visibility)
            continue;
        Material material = GetMaterial();
        // Puts the alpha back, so that the shade changes only the colour.
        material.Color = (material.Color * copy.Shade).WithAlpha(material.Color.a);
        list.AddMesh(*copy.Of, copy.Transform, material, visibility);
    }
}

std::vector<ScatterRenderer::Copy> ScatterRenderer::PlaceCopies() const {
    const GroundRenderer* ground = Object().GetComponent<GroundRenderer>();
    // With no ground on the object, an empty recipe has no marks and only the clearings limit the
    // room.
    const GroundPlan plan(ground ? GroundRecipe(*ground) : GroundRecipe());
    const auto freeRoom = [&](glm::vec2 place) {
        float room = plan.DistanceToMarks(place);
        for (const glm::vec3 clearing : Clearings)
            room = std::min(room, glm::distance(place, glm::vec2(clearing)) - clearing.z);
        return room;
    };

    std::vector<Copy> copies;
    uint32_t seed = 0;
    for (const ScatterRule& rule : Rules) {
        // The seed is the rule's position, so reordering rules scatters them anew.
        for (const ScatteredCopy& planned : PlanScatter(rule, ++seed, freeRoom)) {
            const ModelAsset& model = rule.Models[planned.Model];
            if (!model)
                continue;
            const glm::mat4 transform = Object().WorldMatrix() * planned.Transform;
            const Mesh& mesh = *model->Whole();
            copies.push_back(
                {&mesh, transform, mesh.Bounds().Transformed(transform), planned.Shade, rule.CastsShadow});
        }
    }
    return copies;
}
