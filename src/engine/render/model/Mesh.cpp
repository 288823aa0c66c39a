#include "engine/render/model/Mesh.h"

#include <algorithm>

namespace {

glm::u8vec4 PackNormal(glm::vec3 normal, float glow) {
    return PackBytes({glm::normalize(normal) * 0.5f + 0.5f, glow});
}

} // namespace

BoundingSphere BoundingSphere::Transformed(const glm::mat4& transform) const {
    const auto stretch = [&](int axis) { return glm::dot(transform[axis], transform[axis]); };
    return {transform * glm::vec4(Centre, 1),
            Radius * std::sqrt(std::max({stretch(0), stretch(1), stretch(2)}))};
}

bool BoundingSphere::Meets(glm::vec3 from, glm::vec3 to) const {
    const glm::vec3 line = to - from;
    const float length = glm::dot(line, line);
    const float along = length > 0 ? std::clamp(glm::dot(Centre - from, line) / length, 0.0f, 1.0f) : 0;
    const glm::vec3 nearest = from + line * along;
    return glm::dot(Centre - nearest, Centre - nearest) <= Radius * Radius;
}

bool Mesh::Crosses(glm::vec3 from, glm::vec3 to) const {
    if (IsEmpty() || !BoxMeets(from, to))
        return false;
    // Each triangle is met where the line's own parameter lies between its two ends.
    const glm::vec3 line = to - from;
    for (size_t i = 0; i < _indices.size(); i += 3) {
        const glm::vec3 corner = _vertices[_indices[i]].Position;
        const glm::vec3 side1 = _vertices[_indices[i + 1]].Position - corner;
        const glm::vec3 side2 = _vertices[_indices[i + 2]].Position - corner;
        const glm::vec3 across = glm::cross(line, side2);
        const float determinant = glm::dot(side1, across);
        if (std::abs(determinant) < 1e-12f)
            continue;
        const glm::vec3 offset = from - corner;
        const float u = glm::dot(offset, across) / determinant;
        if (u < 0 || u > 1)
            continue;
        const glm::vec3 up = glm::cross(offset, side1);
        const float v = glm::dot(line, up) / determinant;
        if (v < 0 || u + v > 1)
            continue;
        const float t = glm::dot(side2, up) / determinant;
        if (t > 0 && t < 1)
            return true;
    }
    return false;
}

bool Mesh::BoxMeets(glm::vec3 from, glm::vec3 to) const {
    // The part of the line within each pair of the box's faces, narrowed axis by axis.
    float enter = 0;
    float leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        const float start = from[axis];
        const float length = to[axis] - start;
        if (length == 0) {
            if (start < _least[axis] || start > _most[axis])
                return false;
            continue;
        }
        float near = (_least[axis] - start) / length;
        float far = (_most[axis] - start) / length;
        if (near > far)
            std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave)
            return false;
    }
    return true;
}

void Mesh::AddFace(std::span<const Corner> corners, Finish finish) {
    glm::vec3 normal(0);
    for (size_t i = 2; i < corners.size(); ++i)
        normal += glm::cross(corners[i - 1].Position - corners[0].Position,
                             corners[i].Position - corners[0].Position);
    if (glm::length(normal) < 1e-9f)
        return;

    const auto first = static_cast<uint32_t>(_vertices.size());
    for (const Corner& corner : corners)
        AddVertex({corner.Position, finish.Tinted ? 1.0f : 0.0f, PackNormal(normal, finish.Glow),
                   PackBytes(corner.Color)});
    for (uint32_t i = 2; i < corners.size(); ++i)
        _indices.insert(_indices.end(), {first, first + i - 1, first + i});
}

void Mesh::Append(const Mesh& other, const glm::mat4& transform) {
    const auto first = static_cast<uint32_t>(_vertices.size());
    const glm::mat3 normalTransform = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (MeshVertex vertex : other._vertices) {
        const glm::vec4 packed = glm::vec4(vertex.NormalAndGlow) / 255.0f;
        vertex.Position = transform * glm::vec4(vertex.Position, 1);
        vertex.NormalAndGlow = PackNormal(normalTransform * (glm::vec3(packed) * 2.0f - 1.0f), packed.w);
        AddVertex(vertex);
    }

    // A mirror image would be inside out unless its triangles are turned round.
    const size_t turn = glm::determinant(glm::mat3(transform)) < 0 ? 1 : 0;
    const std::vector<uint32_t>& indices = other._indices;
    for (size_t i = 0; i < indices.size(); i += 3)
        _indices.insert(_indices.end(),
                        {first + indices[i], first + indices[i + 1 + turn], first + indices[i + 2 - turn]});
}

void Mesh::AddVertex(const MeshVertex& vertex) {
    _least = _vertices.empty() ? vertex.Position : glm::min(_least, vertex.Position);
    _most = _vertices.empty() ? vertex.Position : glm::max(_most, vertex.Position);
    _translucent |= vertex.Color.a < 255;
    _vertices.push_back(vertex);
}
