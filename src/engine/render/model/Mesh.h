#pragma once

#include <glm/glm.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <span>
#include <vector>

// The straight line between two points, readied to be tried against many spheres.
struct Segment {
    glm::vec3 From{0};
    glm::vec3 Line{0};
    float LengthSquared = 0;

    Segment() = default;
    Segment(glm::vec3 from, glm::vec3 to)
        : From(from), Line(to - from), LengthSquared(glm::dot(Line, Line)) {}
};

struct BoundingSphere {
    glm::vec3 Centre{0};
    float Radius = 0;

    BoundingSphere Transformed(const glm::mat4& transform) const;
    // Whether the segment passes through it.
    bool Meets(const Segment& segment) const {
        const glm::vec3 offset = Centre - segment.From;
        const float along =
            segment.LengthSquared > 0
                ? std::clamp(glm::dot(offset, segment.Line) / segment.LengthSquared, 0.0f, 1.0f)
                : 0;
        const glm::vec3 nearest = segment.From + segment.Line * along;
        return glm::dot(Centre - nearest, Centre - nearest) <= Radius * Radius;
    }
};

struct MeshVertex {
    glm::vec3 Position;
    // 1 where the material's tint applies, else 0.
    float Tinted;
    // The normal, with -1 to 1 spread over a byte, and then how much the surface shines by itself.
    glm::u8vec4 NormalAndGlow;
    glm::u8vec4 Color;
};

// Flat-shaded triangles. Meshes are shared and do not change once built, which lets the drawing code
// keep a copy in the driver for as long as a mesh lives.
class Mesh : public std::enable_shared_from_this<Mesh> {
public:
    struct Corner {
        glm::vec3 Position;
        glm::vec4 Color;
    };
    struct Finish {
        float Glow = 0;
        bool Tinted = false;
    };

    // Adds a flat, convex face. Its front is where the cross product of its first two sides points.
    void AddFace(std::span<const Corner> corners, Finish finish);
    void Append(const Mesh& other, const glm::mat4& transform);

    bool IsEmpty() const { return _indices.empty(); }
    bool IsTranslucent() const { return _translucent; }
    size_t TriangleCount() const { return _indices.size() / 3; }
    const std::vector<MeshVertex>& Vertices() const { return _vertices; }
    const std::vector<uint32_t>& Indices() const { return _indices; }

    // The corners of the box around the mesh; both zero for an empty one.
    glm::vec3 Least() const { return _least; }
    glm::vec3 Most() const { return _most; }
    BoundingSphere Bounds() const { return {(_least + _most) / 2.0f, glm::distance(_least, _most) / 2}; }
    // Whether the straight line between two points, in the mesh's own space, passes through a triangle. The
    // first call builds a tree of boxes round the triangles, so that a line looks only at those near it: a
    // canopy has thousands, and the camera asks about hundreds of lines a frame.
    bool Crosses(glm::vec3 from, glm::vec3 to) const;
    // Whether any of the lines from one point to each of the others crosses. Lines that end close together
    // are first ruled out as one, by the box round them all.
    bool CrossesAny(glm::vec3 from, std::span<const glm::vec3> ends) const;

private:
    // How many planes roof the mesh.
    static constexpr size_t RoofPlanes = 8;

    // A box round some of the triangles. A branch is followed in _tree by the branch round its first half.
    struct Branch {
        glm::vec3 Least;
        glm::vec3 Most;
        // Of a leaf, where its triangles begin in _leaves; of any other, where its second half is in _tree.
        uint32_t Start = 0;
        // Above 0 only for a leaf.
        uint32_t Triangles = 0;
    };

    // A triangle's centre, and the corners of the box round it, while the tree is built.
    struct TriangleBox {
        glm::vec3 Centre{0};
        glm::vec3 Least{INFINITY};
        glm::vec3 Most{-INFINITY};
    };
    using TriangleBoxes = std::vector<TriangleBox>;

    void AddVertex(const MeshVertex& vertex);
    // Crosses, for a line whose box meets the mesh's grown by the tree's slack.
    bool LineCrosses(glm::vec3 from, glm::vec3 to) const;
    // Whether the part from `enter` to `leave`, as shares of its length, of the line from `from` along `line`
    // passes below every plane of the roof. One that does not misses every triangle, which the tree takes
    // many steps to tell where a line from above ends low over a wide, flat mesh.
    bool PassesUnderRoof(glm::vec3 from, glm::vec3 line, float enter, float leave) const;
    bool TriangleCrosses(size_t triangle, glm::vec3 from, glm::vec3 line) const;
    void BuildTree() const;
    // How far each branch's box reaches past its triangles': rounding may put the point where a line meets a
    // triangle a hair outside the triangle's own box.
    float Slack() const;
    // Adds the branch round the triangles of _leaves from `first` to `last`, and all below it, `depth` levels
    // below the root.
    void AddBranch(const TriangleBoxes& boxes, size_t first, size_t last, float slack, int depth) const;
    // Parts the triangles of _leaves from `first` to `last` in two, and tells where the second half begins.
    // Unless `uneven`, the halves are of one size.
    size_t Cut(const TriangleBoxes& boxes, size_t first, size_t last, glm::vec3 leastCentre,
               glm::vec3 mostCentre, bool uneven) const;

    std::vector<MeshVertex> _vertices;
    std::vector<uint32_t> _indices;
    glm::vec3 _least{0};
    glm::vec3 _most{0};
    bool _translucent = false;
    // Built by the first Crosses after a change, and empty until then. The root comes first.
    mutable std::vector<Branch> _tree;
    // The triangles' numbers, leaf after leaf.
    mutable std::vector<uint32_t> _leaves;
    // Built with the tree: planes tilted a little from straight up, each as high as the highest corner, and
    // higher by the tree's slack, so that a line kept above one is further from every triangle than rounding
    // could bring a crossing.
    mutable std::array<float, RoofPlanes> _roof{};
};

// Four numbers from 0 to 1 as bytes.
inline glm::u8vec4 PackBytes(const glm::vec4& value) {
    return {glm::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f};
}
