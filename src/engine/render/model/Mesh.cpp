#include "engine/render/model/Mesh.h"

#include <algorithm>
#include <array>

namespace {

// Fewer triangles than this are looked at one by one.
constexpr size_t LeafTriangles = 4;
// Below this many levels the tree is only halved, so that it stays shallower than the walks down it allow.
constexpr int UnevenLevels = 24;
// The ways out of the roof's planes: a few degrees from straight up, all round.
constexpr std::array<glm::vec3, 8> RoofNormals{
    {{1, 6, 0}, {-1, 6, 0}, {0, 6, 1}, {0, 6, -1}, {1, 6, 1}, {1, 6, -1}, {-1, 6, 1}, {-1, 6, -1}}};

// The share of a line, from 0 at its start to 1 at its end, that lies within a box.
struct Passage {
    float Enter = 0;
    float Leave = 1;
};

// Whether the straight line from `from` along `line` passes through the box, and where.
bool PassesThrough(glm::vec3 least, glm::vec3 most, glm::vec3 from, glm::vec3 line, Passage& passage) {
    // The part of the line within each pair of the box's faces, narrowed axis by axis.
    passage = {};
    for (int axis = 0; axis < 3; ++axis) {
        const float start = from[axis];
        const float length = line[axis];
        if (length == 0) {
            if (start < least[axis] || start > most[axis])
                return false;
            continue;
        }
        float near = (least[axis] - start) / length;
        float far = (most[axis] - start) / length;
        if (near > far)
            std::swap(near, far);
        passage.Enter = std::max(passage.Enter, near);
        passage.Leave = std::min(passage.Leave, far);
        if (passage.Enter > passage.Leave)
            return false;
    }
    return true;
}

// A box round some points.
struct Reach {
    glm::vec3 Least;
    glm::vec3 Most;

    static Reach Around(glm::vec3 one, glm::vec3 other) {
        return {glm::min(one, other), glm::max(one, other)};
    }
    void Add(glm::vec3 point) {
        Least = glm::min(Least, point);
        Most = glm::max(Most, point);
    }
    bool Overlaps(glm::vec3 least, glm::vec3 most) const {
        return glm::all(glm::lessThanEqual(least, Most)) && glm::all(glm::lessThanEqual(Least, most));
    }
};

glm::u8vec4 PackNormal(glm::vec3 normal, float glow) {
    return PackBytes({glm::normalize(normal) * 0.5f + 0.5f, glow});
}

} // namespace

BoundingSphere BoundingSphere::Transformed(const glm::mat4& transform) const {
    const auto stretch = [&](int axis) { return glm::dot(transform[axis], transform[axis]); };
    return {transform * glm::vec4(Centre, 1),
            Radius * std::sqrt(std::max({stretch(0), stretch(1), stretch(2)}))};
}

bool Mesh::Crosses(glm::vec3 from, glm::vec3 to) const {
    return CrossesAny(from, std::span(&to, 1));
}

bool Mesh::CrossesAny(glm::vec3 from, std::span<const glm::vec3> ends) const {
    if (IsEmpty())
        return false;
    // Every line lies within the box round the start and all the ends. One that keeps out of the mesh's box
    // grown by the slack of the tree's is further from every triangle than rounding could bring a crossing.
    Reach all{from, from};
    for (const glm::vec3 end : ends)
        all.Add(end);
    const float slack = Slack();
    const glm::vec3 least = _least - slack;
    const glm::vec3 most = _most + slack;
    if (!all.Overlaps(least, most))
        return false;
    // Each line is then ruled out the same way by its own box before it is walked down the tree.
    return std::ranges::any_of(ends, [&](glm::vec3 to) {
        return Reach::Around(from, to).Overlaps(least, most) && LineCrosses(from, to);
    });
}

bool Mesh::LineCrosses(glm::vec3 from, glm::vec3 to) const {
    const glm::vec3 line = to - from;
    Passage passage;
    if (!PassesThrough(_least, _most, from, line, passage))
        return false;
    if (_tree.empty())
        BuildTree();
    if (!PassesUnderRoof(from, line, passage.Enter, passage.Leave))
        return false;
    // The branches still to look at, each with the box round the part of the line within it; the root's box
    // holds the mesh's. A branch is tried against that box of its parent's before the line itself: where the
    // line only dips into the corner of a wide mesh, it rules out most of them at once. A walk keeps at most
    // a branch for each level of the tree and one more, and no tree is as deep as this: each cut leaves at
    // least an eighth of the triangles on either side in the first UnevenLevels levels, and halves them
    // below.
    struct Pending {
        uint32_t Branch;
        Reach Within;
    };
    const auto within = [&] {
        return Reach::Around(from + line * passage.Enter, from + line * passage.Leave);
    };
    std::array<Pending, 64> pending;
    pending[0] = {0, within()};
    size_t count = 1;
    while (count > 0) {
        const Pending next = pending[--count];
        const Branch& branch = _tree[next.Branch];
        if (branch.Triangles > 0) {
            for (uint32_t i = branch.Start; i < branch.Start + branch.Triangles; ++i) {
                if (TriangleCrosses(_leaves[i], from, line))
                    return true;
            }
            continue;
        }
        // The first half is looked at first.
        for (const uint32_t half : {branch.Start, next.Branch + 1}) {
            const Branch& child = _tree[half];
            if (next.Within.Overlaps(child.Least, child.Most) &&
                PassesThrough(child.Least, child.Most, from, line, passage))
                pending[count++] = {half, within()};
        }
    }
    return false;
}

bool Mesh::PassesUnderRoof(glm::vec3 from, glm::vec3 line, float enter, float leave) const {
    for (size_t plane = 0; plane < RoofPlanes; ++plane) {
        // How far out of the plane the line starts, and how much further out it goes along its length.
        const float start = glm::dot(RoofNormals[plane], from) - _roof[plane];
        const float rise = glm::dot(RoofNormals[plane], line);
        if (rise == 0) {
            if (start > 0)
                return false;
            continue;
        }
        // Where it goes through the plane.
        const float through = -start / rise;
        if (rise > 0)
            leave = std::min(leave, through);
        else
            enter = std::max(enter, through);
        if (enter > leave)
            return false;
    }
    return true;
}

bool Mesh::TriangleCrosses(size_t triangle, glm::vec3 from, glm::vec3 line) const {
    // The triangle is met where the line's own parameter lies between its two ends.
    const glm::vec3 corner = _vertices[_indices[triangle * 3]].Position;
    const glm::vec3 side1 = _vertices[_indices[triangle * 3 + 1]].Position - corner;
    const glm::vec3 side2 = _vertices[_indices[triangle * 3 + 2]].Position - corner;
    const glm::vec3 across = glm::cross(line, side2);
    const float determinant = glm::dot(side1, across);
    if (std::abs(determinant) < 1e-12f)
        return false;
    const glm::vec3 offset = from - corner;
    const float u = glm::dot(offset, across) / determinant;
    if (u < 0 || u > 1)
        return false;
    const glm::vec3 up = glm::cross(offset, side1);
    const float v = glm::dot(line, up) / determinant;
    if (v < 0 || u + v > 1)
        return false;
    const float t = glm::dot(side2, up) / determinant;
    return t > 0 && t < 1;
}

void Mesh::BuildTree() const {
    _leaves.resize(TriangleCount());
    TriangleBoxes boxes(TriangleCount());
    for (uint32_t triangle = 0; triangle < _leaves.size(); ++triangle) {
        _leaves[triangle] = triangle;
        TriangleBox& box = boxes[triangle];
        for (size_t corner = 0; corner < 3; ++corner) {
            const glm::vec3 position = _vertices[_indices[triangle * 3 + corner]].Position;
            box.Centre += position / 3.0f;
            box.Least = glm::min(box.Least, position);
            box.Most = glm::max(box.Most, position);
        }
    }
    AddBranch(boxes, 0, _leaves.size(), Slack(), 0);
    static_assert(std::size(RoofNormals) == RoofPlanes);
    for (size_t plane = 0; plane < RoofPlanes; ++plane) {
        const glm::vec3 normal = RoofNormals[plane];
        float highest = -INFINITY;
        for (const MeshVertex& vertex : _vertices)
            highest = std::max(highest, glm::dot(normal, vertex.Position));
        _roof[plane] = highest + Slack() * glm::length(normal);
    }
}

float Mesh::Slack() const {
    const glm::vec3 reach = glm::max(glm::abs(_least), glm::abs(_most));
    return 1e-4f * (1 + std::max({reach.x, reach.y, reach.z}));
}

void Mesh::AddBranch(const TriangleBoxes& boxes, size_t first, size_t last, float slack, int depth) const {
    glm::vec3 least(INFINITY);
    glm::vec3 most(-INFINITY);
    glm::vec3 leastCentre(INFINITY);
    glm::vec3 mostCentre(-INFINITY);
    for (size_t i = first; i < last; ++i) {
        least = glm::min(least, boxes[_leaves[i]].Least);
        most = glm::max(most, boxes[_leaves[i]].Most);
        leastCentre = glm::min(leastCentre, boxes[_leaves[i]].Centre);
        mostCentre = glm::max(mostCentre, boxes[_leaves[i]].Centre);
    }
    const size_t index = _tree.size();
    _tree.push_back({least - slack, most + slack, static_cast<uint32_t>(first), 0});
    if (last - first <= LeafTriangles) {
        _tree[index].Triangles = static_cast<uint32_t>(last - first);
        return;
    }
    const size_t middle = Cut(boxes, first, last, leastCentre, mostCentre, depth < UnevenLevels);
    AddBranch(boxes, first, middle, slack, depth + 1);
    _tree[index].Start = static_cast<uint32_t>(_tree.size());
    AddBranch(boxes, middle, last, slack, depth + 1);
}

size_t Mesh::Cut(const TriangleBoxes& boxes, size_t first, size_t last, glm::vec3 leastCentre,
                 glm::vec3 mostCentre, bool uneven) const {
    // The centres are sorted into slices along each axis, and the cut between slices is taken that leaves the
    // least surface of the two halves' boxes, each weighed by its triangles: a line meets a box about as
    // often as its surface says, and a wide flat base then parts early from a tall middle.
    constexpr int Slices = 12;
    const glm::vec3 size = mostCentre - leastCentre;
    const auto sliceOf = [&](uint32_t triangle, int axis) {
        const float share = (boxes[triangle].Centre[axis] - leastCentre[axis]) / size[axis];
        return std::min(Slices - 1, static_cast<int>(share * Slices));
    };
    const auto surface = [](glm::vec3 least, glm::vec3 most) {
        const glm::vec3 side = glm::max(most - least, glm::vec3(0));
        return side.x * side.y + side.y * side.z + side.z * side.x;
    };
    const size_t count = last - first;
    float best = INFINITY;
    int bestAxis = 0;
    int bestSlice = 0;
    for (int axis = 0; uneven && axis < 3; ++axis) {
        if (!(size[axis] > 0))
            continue;
        std::array<glm::vec3, Slices> least;
        std::array<glm::vec3, Slices> most;
        std::array<size_t, Slices> triangles{};
        least.fill(glm::vec3(INFINITY));
        most.fill(glm::vec3(-INFINITY));
        for (size_t i = first; i < last; ++i) {
            const int slice = sliceOf(_leaves[i], axis);
            ++triangles[slice];
            least[slice] = glm::min(least[slice], boxes[_leaves[i]].Least);
            most[slice] = glm::max(most[slice], boxes[_leaves[i]].Most);
        }
        // What lies after each cut, from the far end.
        std::array<float, Slices> after{};
        glm::vec3 afterLeast(INFINITY);
        glm::vec3 afterMost(-INFINITY);
        size_t afterCount = 0;
        for (int slice = Slices - 1; slice > 0; --slice) {
            afterLeast = glm::min(afterLeast, least[slice]);
            afterMost = glm::max(afterMost, most[slice]);
            afterCount += triangles[slice];
            after[slice] = surface(afterLeast, afterMost) * static_cast<float>(afterCount);
        }
        glm::vec3 beforeLeast(INFINITY);
        glm::vec3 beforeMost(-INFINITY);
        size_t beforeCount = 0;
        for (int slice = 1; slice < Slices; ++slice) {
            beforeLeast = glm::min(beforeLeast, least[slice - 1]);
            beforeMost = glm::max(beforeMost, most[slice - 1]);
            beforeCount += triangles[slice - 1];
            // Neither half may be slight, which keeps the tree shallow.
            if (beforeCount * 8 < count || (count - beforeCount) * 8 < count)
                continue;
            const float cost =
                surface(beforeLeast, beforeMost) * static_cast<float>(beforeCount) + after[slice];
            if (cost < best) {
                best = cost;
                bestAxis = axis;
                bestSlice = slice;
            }
        }
    }
    const auto begin = _leaves.begin() + static_cast<ptrdiff_t>(first);
    const auto end = _leaves.begin() + static_cast<ptrdiff_t>(last);
    if (best < INFINITY) {
        return static_cast<size_t>(
            std::partition(begin, end,
                           [&](uint32_t triangle) { return sliceOf(triangle, bestAxis) < bestSlice; }) -
            _leaves.begin());
    }
    // Else halved across the longest side of the box round the centres.
    const int axis = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
    const size_t middle = first + count / 2;
    std::nth_element(begin, _leaves.begin() + static_cast<ptrdiff_t>(middle), end,
                     [&](uint32_t a, uint32_t b) { return boxes[a].Centre[axis] < boxes[b].Centre[axis]; });
    return middle;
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
    _tree.clear();
}
