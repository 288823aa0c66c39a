/*
 * Sorts what renderers submit into solid batches, shadow casters, translucent meshes and quads,
 * and drops what would not show. AddMesh relies on the visibility it is given, while AddSprite
 * tests the view itself. Additions go to the end of their lists, so Sort must come after the last
 * of them.
 */
#include "engine/render/draw/DrawList.h"

#include "engine/render/Material.h"
#include "engine/render/effects/SpriteLook.h"

#include <algorithm>

namespace {

glm::u8vec4 Outline(const SpriteLook& look) {
    return PackBytes(
        {look.Shape == SpriteShape::Square, look.Shape == SpriteShape::Star, look.Hole, look.Softness});
}

} // namespace

DrawList::Visibility DrawList::See(const BoundingSphere& bounds, bool castsShadow) const {
    // A thing outside the view can still cast a shadow into it, so the two are tested apart.
    return {_view.Sees(bounds), castsShadow && _lighting.Shadow && _lighting.Shadow->Sees(bounds)};
}

void DrawList::AddMesh(const Mesh& mesh, const glm::mat4& transform, const Material& material,
                       Visibility visibility) {
    const glm::vec4 color = material.Color.Rgba();
    if (mesh.IsEmpty() || color.a <= 0)
        return;

    // glm stores columns, so after transposing, rows[0] to rows[2] are the transform's top three
    // rows.
    const glm::mat4 rows = glm::transpose(transform);
    const MeshInstance instance{{rows[0], rows[1], rows[2]},
                                color,
                                PackBytes(material.Emission.Rgba()),
                                PackBytes(material.Tint.Rgba())};
    // A mesh at alpha 0.5 has left the shadow map, while at 0.6 it is still a caster.
    if (visibility.InShadow && color.a > 0.5f)
        _shadowCasters.Add(mesh, instance);
    if (!visibility.InView)
        return;
    if (color.a < 1 || mesh.IsTranslucent())
        _translucents.push_back({&mesh, instance, _view.DepthOf(transform[3]), !mesh.IsTranslucent()});
    else
        _solids.Add(mesh, instance);
}

void DrawList::AddSprite(glm::vec3 centre, glm::vec3 right, glm::vec3 up, const glm::vec4& color,
                         const SpriteLook& look) {
    const glm::u8vec4 packed = SpriteColor(color, look);
    // The whole packed colour is tested, since a sprite that only adds light has alpha 0 yet
    // shows. The sphere reaches the corners: sides of 3 and 4 at right angles give a radius of 5.
    if (packed == glm::u8vec4(0) || !_view.Sees({centre, glm::length(right + up)}))
        return;
    const glm::u8vec4 outline = Outline(look);
    const auto corner = [&](float x, float y) {
        return SpriteVertex{centre + right * x + up * y, {x, y}, packed, outline};
    };
    _quads.push_back({{corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)}, _view.DepthOf(centre)});
}

void DrawList::AddRibbon(const Rung& from, const Rung& to, const SpriteLook& look) {
    const auto corner = [&](const Rung& rung, float side) {
        return SpriteVertex{
            rung.Centre + rung.Side * side, {0, side}, SpriteColor(rung.Color, look), Outline(look)};
    };
    _quads.push_back(
        {{corner(from, -1), corner(from, 1), corner(to, 1), corner(to, -1)}, _view.DepthOf(from.Centre)});
}

void DrawList::Sort() {
    std::ranges::stable_sort(_translucents, std::greater(), &Translucent::Depth);
    std::ranges::stable_sort(_quads, std::greater(), &Quad::Depth);
}

glm::u8vec4 DrawList::SpriteColor(const glm::vec4& color, const SpriteLook& look) const {
    const float alpha = std::clamp(color.a, 0.0f, 1.0f) * _lighting.Nightly(look.DayStrength);
    const glm::vec3 light = look.Lit ? _lighting.OnGround() : glm::vec3(1);
    // At strength 0.5, white unlit light with Additive 1 packs (0.5, 0.5, 0.5, 0), which adds
    // without covering.
    return PackBytes({glm::min(glm::vec3(color) * light, 1.0f) * alpha, alpha * (1 - look.Additive)});
}

void DrawList::BatchSet::Add(const Mesh& mesh, const MeshInstance& instance) {
    // Places holds indices, not pointers, because Batches may move as it grows.
    const auto [entry, added] = Places.try_emplace(&mesh, Batches.size());
    if (added)
        Batches.push_back({&mesh, {}});
    Batches[entry->second].Instances.push_back(instance);
}
