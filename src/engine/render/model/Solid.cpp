/*
 * Builds solids as a list of points and faces that index them, with the corners ordered so that
 * the faces look outwards. Boxes and wedges list their corners in a convenient order and let
 * FacingOutwards put them right, which works only for convex solids. Lathe and Ball join rings of
 * points from one end to the other, and Cylinder and Cone are lathe profiles that are then scaled.
 * Prism cuts its outline into triangles and joins two copies of it.
 */
#include "engine/render/model/Solid.h"

#include <algorithm>
#include <numbers>
#include <numeric>

namespace {

using Face = std::vector<int>;
constexpr float Pi = std::numbers::pi_v<float>;

Solid Scaled(Solid solid, glm::vec3 scale) {
    for (glm::vec3& point : solid.Points)
        point *= scale;
    return solid;
}

void TurnInsideOut(Solid& solid) {
    for (Face& face : solid.Faces)
        std::ranges::reverse(face);
}

// Puts the corners of each face of a convex solid in the order that makes it face outwards.
Solid FacingOutwards(Solid solid) {
    const std::vector<glm::vec3>& points = solid.Points;
    // The mean of the points lies inside a convex solid, so a face whose normal points back
    // towards it has its corners in the wrong order.
    const glm::vec3 inside =
        std::reduce(points.begin(), points.end(), glm::vec3(0)) / static_cast<float>(points.size());
    for (Face& face : solid.Faces) {
        const glm::vec3 first = points[face[0]];
        if (glm::dot(glm::cross(points[face[1]] - first, points[face[2]] - first), first - inside) < 0)
            std::ranges::reverse(face);
    }
    return solid;
}

// The corners of a box are numbered by three bits, one for the sign along each axis.
glm::vec3 CornerSigns(int corner) {
    return {corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1};
}

// The four corners on one side of a box, in order round it.
Face SideCorners(int axis, int side) {
    // For axis 0 and side 1 this gives corners 1, 3, 7 and 5. Both sides run round the same way,
    // so one of them faces inwards until FacingOutwards turns it.
    const int base = side << axis;
    const int u = 1 << (axis + 1) % 3;
    const int v = 1 << (axis + 2) % 3;
    return {base, base | u, base | u | v, base | v};
}

// Each corner is cut into three points: point 3 * corner + axis lies on the side that faces that axis.
Solid BevelledBox(glm::vec3 half, float bevel) {
    Solid solid;
    for (int corner = 0; corner < 8; ++corner) {
        for (int axis = 0; axis < 3; ++axis) {
            glm::vec3 point = half - bevel;
            point[axis] = half[axis];
            solid.Points.push_back(point * CornerSigns(corner));
        }
        solid.Faces.push_back({3 * corner, 3 * corner + 1, 3 * corner + 2});
    }
    for (int axis = 0; axis < 3; ++axis) {
        for (int side = 0; side < 2; ++side)
            for (int& corner : solid.Faces.emplace_back(SideCorners(axis, side)))
                corner = 3 * corner + axis;
        const int u = (axis + 1) % 3;
        const int v = (axis + 2) % 3;
        // These four corners have the axis bit clear, and setting it gives the other end of an
        // edge along that axis. Over three axes that makes the 12 strips that replace the box's
        // edges.
        for (const int from : SideCorners(axis, 0)) {
            const int to = from | 1 << axis;
            solid.Faces.push_back({3 * from + u, 3 * to + u, 3 * to + v, 3 * from + v});
        }
    }
    return FacingOutwards(std::move(solid));
}

// Adds a level ring of points, or a single one for radius 0. `phase` turns it by a share of a side.
Face AddRing(Solid& solid, glm::vec2 radiusAndHeight, int sides, float phase) {
    const float radius = radiusAndHeight.x;
    Face ring(radius > 0 ? sides : 1);
    for (size_t i = 0; i < ring.size(); ++i) {
        // With 4 sides and a phase of 0.5 the angles are 45, 135, 225 and 315 degrees, so the flat
        // sides face along the axes.
        const float angle = (static_cast<float>(i) + phase) * 2 * Pi / static_cast<float>(sides);
        ring[i] = static_cast<int>(solid.Points.size());
        solid.Points.emplace_back(radius * std::sin(angle), radiusAndHeight.y, radius * std::cos(angle));
    }
    return ring;
}

int Around(const Face& ring, size_t index) {
    return ring[index % ring.size()];
}

// Adds a face without its repeated corners, which arise where a ring is a single point.
void AddFace(Solid& solid, Face face) {
    // Only neighbours are compared here, so the first and last corner need a check of their own.
    // What is left with fewer than three corners, such as a lid on a single point, is dropped.
    face.erase(std::unique(face.begin(), face.end()), face.end());
    if (face.size() > 1 && face.front() == face.back())
        face.pop_back();
    if (face.size() >= 3)
        solid.Faces.push_back(std::move(face));
}

float Cross(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Positive for an anticlockwise outline, negative for a clockwise one.
float SignedArea(std::span<const glm::vec2> outline) {
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i)
        area += Cross(outline[i], outline[(i + 1) % outline.size()]) / 2;
    return area;
}

// Cuts an anticlockwise outline into triangles, by clipping off one empty corner after another.
std::vector<Face> Triangulate(std::span<const glm::vec2> outline) {
    Face left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    const auto turn = [&](int a, int b, int c) {
        return Cross(outline[b] - outline[a], outline[c] - outline[a]);
    };
    const auto isEar = [&](int a, int b, int c) {
        // A corner may be clipped if it does not turn inwards and no other remaining point lies in
        // or on its triangle.
        return turn(a, b, c) >= 0 && std::ranges::none_of(left, [&](int p) {
                   return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 &&
                          turn(c, a, p) >= 0;
               });
    };

    std::vector<Face> triangles;
    while (left.size() >= 3) {
        size_t i = 0;
        // Stops at the last corner even if that is no ear, so each pass removes one corner and the
        // loop ends. An outline of n corners gives n - 2 triangles.
        while (i + 1 < left.size() && !isEar(left[i], Around(left, i + 1), Around(left, i + 2)))
            ++i;
        triangles.push_back({left[i], Around(left, i + 1), Around(left, i + 2)});
        left.erase(left.begin() + static_cast<std::ptrdiff_t>((i + 1) % left.size()));
    }
    return triangles;
}

} // namespace

Solid Solid::Box(glm::vec3 size, float bevel) {
    // Below half of the shortest side, the cut points cannot cross the middle: a side of 0.2
    // allows a bevel of 0.098 at most.
    if (bevel > 0)
        return BevelledBox(size / 2.0f, std::min(bevel, 0.49f * std::min({size.x, size.y, size.z})));

    Solid solid;
    for (int corner = 0; corner < 8; ++corner)
        solid.Points.push_back(CornerSigns(corner) * size / 2.0f);
    for (int axis = 0; axis < 3; ++axis)
        solid.Faces.insert(solid.Faces.end(), {SideCorners(axis, 0), SideCorners(axis, 1)});
    return FacingOutwards(std::move(solid));
}

Solid Solid::Wedge(glm::vec3 size) {
    const Solid ramp{{{-1, -1, -1}, {-1, -1, 1}, {-1, 1, -1}, {1, -1, -1}, {1, -1, 1}, {1, 1, -1}},
                     {{0, 1, 2}, {3, 4, 5}, {0, 1, 4, 3}, {1, 2, 5, 4}, {2, 0, 3, 5}}};
    return Scaled(FacingOutwards(ramp), size / 2.0f);
}

Solid Solid::Cylinder(glm::vec3 size, int sides, float bevel) {
    const float radius = size.x / 2;
    const float top = size.y / 2;
    // Leaves a little of the radius and of the height, so that neither the lids nor the upright
    // sides vanish.
    const float cut = std::min({bevel, 0.98f * radius, 0.98f * top});
    std::vector<glm::vec2> profile{{radius, -top}, {radius, top}};
    if (cut > 0)
        profile = {{radius - cut, -top}, {radius, cut - top}, {radius, top - cut}, {radius - cut, top}};
    // The rings are round with the width as diameter, and only z still needs scaling: a size of 2
    // by 1 by 4 doubles it.
    return Scaled(Lathe(profile, sides), {1, 1, size.z / size.x});
}

Solid Solid::Cone(glm::vec3 size, int sides) {
    const glm::vec2 profile[]{{0.5f, -0.5f}, {0, 0.5f}};
    return Scaled(Lathe(profile, sides), size);
}

Solid Solid::Ball(glm::vec3 size, int sides) {
    Solid solid;
    const int bands = sides / 2 + 1;
    Face lower = AddRing(solid, {0, -0.5f}, sides, 0);
    for (int band = 1; band <= bands; ++band) {
        // Each ring is half a side further round than the last, which gives even triangles.
        const float angle = Pi * static_cast<float>(band) / static_cast<float>(bands);
        // The last radius is set to 0 outright, because the sine of a rounded pi may come out just
        // above 0, and AddRing would then make a full ring instead of one point.
        const glm::vec2 place(band < bands ? std::sin(angle) : 0, -std::cos(angle));
        const Face upper = AddRing(solid, place / 2.0f, sides, static_cast<float>(band) / 2);
        for (int i = 0; i < sides; ++i) {
            // Two triangles fill each gap between the rings. At either pole one of them has a
            // repeated corner, and AddFace drops it.
            AddFace(solid, {Around(lower, i), Around(lower, i + 1), Around(upper, i)});
            AddFace(solid, {Around(lower, i + 1), Around(upper, i + 1), Around(upper, i)});
        }
        lower = upper;
    }
    return Scaled(std::move(solid), size);
}

Solid Solid::Lathe(std::span<const glm::vec2> profile, int sides) {
    Solid solid;
    Face lower = AddRing(solid, profile.front(), sides, 0.5f);
    // A profile that ends where it began is a hoop, with no ends to close.
    const bool hoop = profile.front() == profile.back();
    // The first lid is reversed because it faces the opposite way from the last one.
    if (!hoop)
        AddFace(solid, {lower.rbegin(), lower.rend()});
    for (const glm::vec2 point : profile.subspan(1)) {
        const Face upper = AddRing(solid, point, sides, 0.5f);
        for (int i = 0; i < sides; ++i)
            AddFace(solid, {Around(lower, i), Around(lower, i + 1), Around(upper, i + 1), Around(upper, i)});
        lower = upper;
    }
    if (!hoop)
        AddFace(solid, lower);

    std::vector<glm::vec2> section(profile.begin(), profile.end());
    // Closing the profile along the axis gives its area a sign. A profile of (1, -1) and (1, 1)
    // encloses 2 and is left alone; listed from the top down it gives -2, and the faces are
    // turned.
    section.insert(section.end(), {{0, profile.back().y}, {0, profile.front().y}});
    if (SignedArea(section) < 0)
        TurnInsideOut(solid);
    return solid;
}

Solid Solid::Prism(std::span<const glm::vec2> outline, float thickness) {
    std::vector<glm::vec2> corners(outline.begin(), outline.end());
    // Triangulate needs an anticlockwise outline, and the order of the side faces relies on it
    // too.
    if (SignedArea(corners) < 0)
        std::ranges::reverse(corners);

    Solid solid;
    // The front points come first, so the twin of point i at the back is i + count. The back
    // triangles are listed in reverse to face the other way.
    for (const float z : {thickness / 2, -thickness / 2})
        for (const glm::vec2 corner : corners)
            solid.Points.emplace_back(corner, z);
    const int count = static_cast<int>(corners.size());
    for (const Face& front : Triangulate(corners))
        solid.Faces.insert(solid.Faces.end(),
                           {front, {front[2] + count, front[1] + count, front[0] + count}});
    // The remainder joins the last corner to the first: of 4 corners, side 3 is made of points 3,
    // 7, 4 and 0.
    for (int i = 0; i < count; ++i)
        solid.Faces.push_back({i, i + count, (i + 1) % count + count, (i + 1) % count});
    return solid;
}
