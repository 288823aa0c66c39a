#pragma once

#include "engine/render/draw/Lighting.h"
#include "engine/render/draw/View.h"
#include "engine/render/model/Mesh.h"

#include <glm/glm.hpp>

#include <array>
#include <unordered_map>
#include <vector>

struct Material;
struct SpriteLook;

// One placed copy of a mesh, as the vertex shader reads it.
struct MeshInstance {
    // The top three rows of the transform.
    std::array<glm::vec4, 3> Rows;
    glm::vec4 Color;
    glm::u8vec4 Emission;
    glm::u8vec4 Tint;
};

struct SpriteVertex {
    glm::vec3 Position;
    // From -1 to 1 across the shape.
    glm::vec2 Place;
    // Multiplied by its alpha. With an alpha of 0 it adds light.
    glm::u8vec4 Color;
    // How square the shape is, how star-like, the size of its hole and the softness of its edge.
    glm::u8vec4 Outline;
};

// Gathers what one view shows: renderers add to it, and the Painter draws it. It makes no OpenGL call.
class DrawList {
public:
    struct Visibility {
        bool InView = false;
        bool InShadow = false;

        explicit operator bool() const { return InView || InShadow; }
    };

    // All solid copies of one mesh, which take one draw call.
    struct Batch {
        const Mesh* Of;
        std::vector<MeshInstance> Instances;
    };

    struct Translucent {
        const Mesh* Of;
        MeshInstance Instance;
        float Depth;
        // A solid mesh made see-through shows only its nearest surface, as a veil, not all its layers.
        bool IsVeil = false;
    };

    // Corners go round the quad.
    struct Quad {
        std::array<SpriteVertex, 4> Corners;
        float Depth;
    };

    DrawList(const View& view, Lighting lighting) : _view(view), _lighting(std::move(lighting)) {}

    const View& GetView() const { return _view; }
    const Lighting& GetLighting() const { return _lighting; }

    Visibility See(const BoundingSphere& bounds, bool castsShadow) const;
    void AddMesh(const Mesh& mesh, const glm::mat4& transform, const Material& material,
                 Visibility visibility);

    // A shape that reaches from `centre` by `right` and by `up`, and as far the other way.
    void AddSprite(glm::vec3 centre, glm::vec3 right, glm::vec3 up, const glm::vec4& color,
                   const SpriteLook& look);

    // A place along a ribbon, which reaches from its centre by `Side` both ways.
    struct Rung {
        glm::vec3 Centre;
        glm::vec3 Side;
        glm::vec4 Color;
    };
    void AddRibbon(const Rung& from, const Rung& to, const SpriteLook& look);

    // Orders all that is see-through from far to near.
    void Sort();

    bool IsEmpty() const { return Solids().empty() && _translucents.empty() && _quads.empty(); }
    const std::vector<Batch>& Solids() const { return _solids.Batches; }
    const std::vector<Batch>& ShadowCasters() const { return _shadowCasters.Batches; }
    const std::vector<Translucent>& Translucents() const { return _translucents; }
    const std::vector<Quad>& Quads() const { return _quads; }

private:
    struct BatchSet {
        std::vector<Batch> Batches;
        std::unordered_map<const Mesh*, size_t> Places;

        void Add(const Mesh& mesh, const MeshInstance& instance);
    };

    glm::u8vec4 SpriteColor(const glm::vec4& color, const SpriteLook& look) const;

    View _view;
    Lighting _lighting;
    BatchSet _solids;
    BatchSet _shadowCasters;
    std::vector<Translucent> _translucents;
    std::vector<Quad> _quads;
};
