#pragma once

#include "engine/render/draw/DrawList.h"
#include "engine/render/draw/RenderQuality.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/render/gl/VertexArray.h"

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

// Draws a DrawList with OpenGL. Paint leaves depth testing, culling and blending off.
class Painter {
public:
    explicit Painter(const RenderQuality& quality);

    // Comes first for a list whose light casts shadows, and leaves the shadow map bound.
    void PaintShadows(const DrawList& list);
    // Draws over what the bound target holds. Colours end up multiplied by their alpha.
    void Paint(DrawList& list);
    // Blurs the picture of `target`. `size` is the spread, in pixels of a picture 1080 high.
    void Blur(const RenderTarget& target, float size, int iterations);

    // What was drawn since this was last called.
    RenderStatistics TakeStatistics() { return std::exchange(_statistics, {}); }

private:
    struct Geometry {
        VertexArray Array;
        GlBuffer Vertices{GlBuffer::Kind::Vertices, GlBuffer::Usage::Static};
        GlBuffer Indices{GlBuffer::Kind::Indices, GlBuffer::Usage::Static};
    };

    // The driver's copy of a mesh. Shadows need no normals or colours, so there faces share their corners.
    struct UploadedMesh {
        explicit UploadedMesh(const Mesh& mesh);

        std::weak_ptr<const Mesh> Source;
        Geometry Surface;
        Geometry Silhouette;
    };

    void BeginPass();
    void PaintMeshes(const DrawList& list);
    void PaintQuads(const DrawList& list);
    const ShaderProgram& MeshProgram(bool shadowed, size_t lamps);
    void UseMeshProgram(const DrawList& list);
    void DrawInstances(const Mesh& mesh, Geometry UploadedMesh::*geometry,
                       std::span<const MeshInstance> instances);

    RenderQuality _quality;
    // With and without shadows, for each number of lamps. Each is compiled when it is first needed.
    std::map<std::pair<bool, size_t>, ShaderProgram> _meshPrograms;
    ShaderProgram _shadowProgram;
    ShaderProgram _spriteProgram;
    ShaderProgram _blurProgram;
    DepthTarget _shadowMap;
    std::unordered_map<const Mesh*, UploadedMesh> _meshes;
    GlBuffer _instances;
    GlBuffer _quadBuffer;
    VertexArray _quadArray;
    std::vector<SpriteVertex> _quadVertices;
    VertexArray _emptyArray;
    std::vector<RenderTarget> _blurTargets;
    RenderStatistics _statistics;
    size_t _trianglesInLot = 0;
};
