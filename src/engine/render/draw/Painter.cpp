/*
 * Draws a DrawList with OpenGL, solid meshes first, then translucent ones, then quads, and can
 * blur a picture. PaintShadows fills the map that the mesh program reads, so it must run before
 * Paint when the list has a shadow. Paint draws into whichever target is bound. Meshes are
 * uploaded at their first draw, and their vertex arrays share one instance buffer that is refilled
 * for each draw. Blur sets no depth or blend state of its own; Paint leaves both switched off.
 */
#include "engine/render/draw/Painter.h"

#include "engine/render/draw/Shaders.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

namespace {

constexpr auto Bytes = VertexAttribute::Type::Bytes;
// Blurring is done on a picture this many times smaller.
constexpr int BlurShrink = 4;
constexpr float BlurReferenceHeight = 1080;
constexpr size_t LampsInGroup = 4;
constexpr size_t TrianglesInLot = 12000;

// Lamps are shaded in groups of a fixed size, because a loop of unknown length is slow in a software driver.
size_t LampSlots(size_t lamps) {
    // Rounds up to whole groups: 0 stays 0, 1 to 4 give 4, and 5 gives 8.
    return (lamps + LampsInGroup - 1) / LampsInGroup * LampsInGroup;
}

// The slots go on from 0 to 2, which UploadedMesh gives to the vertices. The three rows take a
// slot each, and the offsets must follow MeshInstance.
void AttachInstances(VertexArray& array, const GlBuffer& instances) {
    constexpr size_t Row = sizeof(glm::vec4);
    array.Attach(instances, sizeof(MeshInstance),
                 {{3, 4, 0},
                  {4, 4, Row},
                  {5, 4, 2 * Row},
                  {6, 4, offsetof(MeshInstance, Color)},
                  {7, 4, offsetof(MeshInstance, Emission), Bytes},
                  {8, 4, offsetof(MeshInstance, Tint), Bytes}},
                 VertexArray::Step::PerInstance);
}

void SetLamps(const ShaderProgram& program, const std::vector<Lighting::Lamp>& lamps) {
    std::vector<glm::vec4> places;
    std::vector<glm::vec4> colors;
    for (const Lighting::Lamp& lamp : lamps) {
        // A range of 8 is sent as 0.125, so a range must not be 0.
        places.emplace_back(lamp.Position, 1 / lamp.Range);
        colors.emplace_back(lamp.Color, 0);
    }
    // The arrays are filled up to the length that the program was compiled for. With 5 lamps, the
    // last 3 of 8 slots are black.
    places.resize(LampSlots(lamps.size()), glm::vec4(0));
    colors.resize(places.size(), glm::vec4(0));
    program.Set("lampPlaces", places);
    program.Set("lampColors", colors);
}

} // namespace

// The weak pointer tells BeginPass when the mesh has gone, without keeping it alive. A mesh that
// no shared_ptr owns would count as gone at once, and be uploaded again in each pass.
Painter::UploadedMesh::UploadedMesh(const Mesh& mesh) : Source(mesh.weak_from_this()) {
    Surface.Array.Attach(Surface.Vertices, sizeof(MeshVertex),
                         {{0, 4, offsetof(MeshVertex, Position)},
                          {1, 4, offsetof(MeshVertex, NormalAndGlow), Bytes},
                          {2, 4, offsetof(MeshVertex, Color), Bytes}});
    Surface.Vertices.Upload(mesh.Vertices());
    Surface.Indices.Upload(mesh.Indices());

    // The silhouette needs positions only, so vertices at exactly the same point are merged: a
    // cube with 24 vertices keeps 8. The indices change in value but not in number, which lets
    // DrawInstances use the mesh's own index count for both geometries.
    std::map<std::array<float, 3>, uint32_t> known;
    std::vector<glm::vec3> points;
    std::vector<uint32_t> indices = mesh.Indices();
    for (uint32_t& index : indices) {
        const glm::vec3 point = mesh.Vertices()[index].Position;
        const auto [entry, added] = known.try_emplace({point.x, point.y, point.z}, points.size());
        if (added)
            points.push_back(point);
        index = entry->second;
    }
    Silhouette.Array.Attach(Silhouette.Vertices, sizeof(glm::vec3), {{0, 3, 0}});
    Silhouette.Vertices.Upload(points);
    Silhouette.Indices.Upload(indices);
}

Painter::Painter(const RenderQuality& quality)
    : _quality(quality), _shadowProgram(Shaders::ShadowVertex, Shaders::ShadowFragment),
      _spriteProgram(Shaders::SpriteVertex, Shaders::SpriteFragment),
      _blurProgram(Shaders::CoverVertex, Shaders::BlurFragment), _shadowMap(quality.ShadowMapSide) {
    _quadArray.Attach(_quadBuffer, sizeof(SpriteVertex),
                      {{0, 3, offsetof(SpriteVertex, Position)},
                       {1, 2, offsetof(SpriteVertex, Place)},
                       {2, 4, offsetof(SpriteVertex, Color), Bytes},
                       {3, 4, offsetof(SpriteVertex, Outline), Bytes}});
}

void Painter::BeginPass() {
    // The key is an address, which a new mesh may take over from a dead one. Dead entries must go
    // before anything is drawn, or the new mesh would appear with the old one's buffers.
    std::erase_if(_meshes, [](const auto& entry) { return entry.second.Source.expired(); });
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    // The world is left-handed, so a front face is seen clockwise.
    glFrontFace(GL_CW);
}

void Painter::Paint(DrawList& list) {
    list.Sort();
    BeginPass();
    PaintMeshes(list);
    // Ribbons and sprites may face either way, so both of their sides must show.
    glDisable(GL_CULL_FACE);
    PaintQuads(list);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    // An index buffer is bound to the current vertex array, so later code could change the last
    // one used if it stayed bound.
    glBindVertexArray(0);
}

void Painter::PaintShadows(const DrawList& list) {
    if (!list.GetLighting().Shadow)
        return;
    // Comes before the map is cleared, since a scissor or a closed depth mask left by earlier
    // drawing would limit the clearing.
    BeginPass();
    _shadowMap.Clear();
    _shadowProgram.Use();
    _shadowProgram.Set("worldToClip", list.GetLighting().Shadow->WorldToClip());
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths away from the sun, more so on steep faces, so that lit surfaces do
    // not shade themselves.
    glPolygonOffset(1.5f, 8);
    for (const DrawList::Batch& batch : list.ShadowCasters())
        DrawInstances(*batch.Of, &UploadedMesh::Silhouette, batch.Instances);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void Painter::PaintMeshes(const DrawList& list) {
    UseMeshProgram(list);
    for (const DrawList::Batch& batch : list.Solids())
        DrawInstances(*batch.Of, &UploadedMesh::Surface, batch.Instances);

    glEnable(GL_BLEND);
    // Alpha has factors of its own so that the target records coverage. A mesh at alpha 0.5 over a
    // clear background leaves 0.5; with the colour's factors it would leave 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // These are drawn one by one, not in batches by mesh, to keep the order from far to near that
    // Sort made.
    for (const DrawList::Translucent& translucent : list.Translucents()) {
        if (translucent.IsVeil) {
            // Its depth first, so that the colour pass reaches only the nearest surface.
            glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
            DrawInstances(*translucent.Of, &UploadedMesh::Surface, {&translucent.Instance, 1});
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            // The colour pass meets the very depths that were just written, which GL_LESS would
            // reject.
            glDepthFunc(GL_LEQUAL);
        }
        DrawInstances(*translucent.Of, &UploadedMesh::Surface, {&translucent.Instance, 1});
        // BeginPass does not set the depth function, so it must be put back here.
        glDepthFunc(GL_LESS);
    }
}

void Painter::PaintQuads(const DrawList& list) {
    if (list.Quads().empty())
        return;
    // Each quad becomes two triangles that share the diagonal from corner 0 to corner 2. Three
    // quads give 18 vertices, and one draw call keeps their order.
    _quadVertices.clear();
    for (const DrawList::Quad& quad : list.Quads())
        for (const int corner : {0, 1, 2, 0, 2, 3})
            _quadVertices.push_back(quad.Corners[corner]);

    _spriteProgram.Use();
    _spriteProgram.Set("worldToClip", list.GetView().WorldToClip());
    _quadArray.Bind();
    _quadBuffer.Upload(_quadVertices);
    // SpriteColor has already multiplied the colours by alpha, so the source is taken whole.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Quads are hidden by nearer meshes but write no depth, or the clear edge of one would cut
    // into those drawn after it.
    glDepthMask(GL_FALSE);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_quadVertices.size()));
    glDepthMask(GL_TRUE);
    ++_statistics.DrawCalls;
    _statistics.Triangles += _quadVertices.size() / 3;
}

const ShaderProgram& Painter::MeshProgram(bool shadowed, size_t lamps) {
    const std::string prelude = fmt::format("#define LAMPS {}\n#define SHADOWED {:d}", lamps, shadowed);
    // The program is compiled only when its pair of shadow and lamp slots is new. As the caller
    // rounds the lamps up, 5 and 7 lamps share the program for 8.
    return _meshPrograms.try_emplace({shadowed, lamps}, Shaders::MeshVertex, Shaders::MeshFragment, prelude)
        .first->second;
}

void Painter::UseMeshProgram(const DrawList& list) {
    const Lighting& lighting = list.GetLighting();
    const ShaderProgram& program = MeshProgram(lighting.Shadow.has_value(), LampSlots(lighting.Lamps.size()));
    program.Use();
    program.Set("worldToClip", list.GetView().WorldToClip());
    program.Set("eye", list.GetView().Eye());
    program.Set("toSun", lighting.ToSun);
    program.Set("sun", lighting.Sun);
    program.Set("sky", lighting.Sky);
    program.Set("bounce", lighting.Bounce);
    program.Set("darkness", lighting.Darkness);
    program.Set("fog", lighting.Fog);
    program.Set("fogRange", lighting.FogRange);
    SetLamps(program, lighting.Lamps);
    if (!lighting.Shadow)
        return;

    // A surface looks up its shadow from about a texel above itself, or it would shade itself in stripes.
    const View& sun = *lighting.Shadow;
    const float texel = 1 / static_cast<float>(_shadowMap.Depths().Size().x);
    program.Set("worldToShadow", sun.WorldToClip());
    program.Set("shadowTexel", texel);
    // The two points are a texel apart on both axes, so their distance is a texel's diagonal in
    // the world. For square texels 0.7 brings it back to about one side: 0.05 has a diagonal of
    // 0.071, which gives 0.0495.
    program.Set("shadowOffset", glm::distance(sun.ToWorld({0, 0, 0}), sun.ToWorld({texel, texel, 0})) * 0.7f);
    _shadowMap.Depths().Bind();
}

// The caller must have put the right program in use. `geometry` picks the full surface or the
// merged silhouette.
void Painter::DrawInstances(const Mesh& mesh, Geometry UploadedMesh::*geometry,
                            std::span<const MeshInstance> instances) {
    const auto [entry, added] = _meshes.try_emplace(&mesh, mesh);
    // A vertex array remembers its buffers, so attaching once is enough, and later draws only
    // refill the shared one.
    if (added) {
        AttachInstances(entry->second.Surface.Array, _instances);
        AttachInstances(entry->second.Silhouette.Array, _instances);
    }
    (entry->second.*geometry).Array.Bind();
    _instances.Upload(instances);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(mesh.Indices().size()), GL_UNSIGNED_INT,
                            nullptr, static_cast<GLsizei>(instances.size()));
    ++_statistics.DrawCalls;
    _statistics.Triangles += mesh.TriangleCount() * instances.size();

    _trianglesInLot += mesh.TriangleCount() * instances.size();
    // Hands the work to the driver in portions: with draws of 3000 triangles, each fourth one
    // flushes. The count runs on from one pass to the next.
    if (_quality.DrawsInLots && _trianglesInLot >= TrianglesInLot) {
        glFlush();
        _trianglesInLot = 0;
    }
}

void Painter::Blur(const RenderTarget& target, float size, int iterations) {
    // A side shorter than 4 pixels would shrink to 0, so it is kept at 1.
    const glm::ivec2 small = glm::max(target.Size() / BlurShrink, 1);
    if (_blurTargets.empty() || _blurTargets[0].Size() != small) {
        _blurTargets.clear();
        _blurTargets.emplace_back(small);
        _blurTargets.emplace_back(small);
    }

    // The size is meant for a picture 1080 high, so that the blur looks alike at any resolution: 4
    // becomes 2 at a height of 540.
    const float spread = size * static_cast<float>(target.Size().y) / BlurReferenceHeight;
    target.CopyTo(_blurTargets[0]);
    _blurProgram.Use();
    _emptyArray.Bind();
    // Even passes blur across from target 0 into 1, and odd ones blur upwards from 1 back into 0.
    // Two passes to an iteration mean that the result always ends in target 0, even with no
    // iterations.
    for (int pass = 0; pass < 2 * iterations; ++pass) {
        const int axis = pass % 2;
        glm::vec2 stride(0);
        // The stride is a fraction of the full picture, not of the small one: a spread of 4 over a
        // width of 1600 is 0.0025.
        stride[axis] = spread / static_cast<float>(target.Size()[axis]);
        _blurTargets[1 - axis].Bind();
        _blurTargets[axis].Picture().Bind();
        _blurProgram.Set("stride", stride);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++_statistics.DrawCalls;
    }
    _blurTargets[0].CopyTo(target);
}
