/*
 * Turns shape recipes into one mesh. BuildMesh hands the shapes to a MeshBuilder, which makes the
 * copies of each in turn: a copy is the whole of another model, a group built by the same steps,
 * or a solid that is bent, shaded and coloured face by face. A copy is placed only once it is
 * built, because Placement reads the finished mesh's box. Nested groups share the seed counter, so
 * a solid's noise depends on how many were built before it.
 */
#include "engine/render/model/MeshBuilder.h"

#include "base/Parse.h"
#include "engine/maths/Color.h"
#include "engine/maths/Maths.h"
#include "engine/render/model/Model.h"
#include "engine/render/model/Noise.h"
#include "engine/render/model/Solid.h"

#include <glm/ext/matrix_transform.hpp>

#include <algorithm>

namespace {

const glm::mat4 Identity(1);

// A model's own name may stand for another of them, up to this many times.
constexpr int LongestNameChain = 8;

// Takes a name, or a name and a brightness, as in "leaf*0.8". Where an own name stands for another
// text, that text is resolved first, and its brightness multiplies in too. Names that lead round
// in a circle end at the depth limit, where a name counts only if Color::Parse knows it.
glm::vec4 ResolveColor(const std::string& text, const ColorNames& names, int depth = 0) {
    const size_t star = text.find('*');
    const std::string name = text.substr(0, star);
    const std::optional<float> brightness = star == text.npos ? 1.0f : TryParseFloat(text.substr(star + 1));
    const auto own =
        std::find_if(names.begin(), names.end(), [&](const auto& entry) { return entry.first == name; });
    std::optional<Color> color = Color::Parse(name);
    if (own != names.end() && depth < LongestNameChain)
        color = Color::FromVector(ResolveColor(own->second, names, depth + 1));
    if (!color || !brightness)
        throw std::runtime_error("unknown colour " + text);
    return {color->Rgb() * *brightness, color->a};
}

Solid MakeSolid(const ShapeRecipe& shape) {
    if (shape.Box)
        return Solid::Box(shape.Box->Value, shape.Bevel);
    if (shape.Wedge)
        return Solid::Wedge(shape.Wedge->Value);
    if (shape.Cylinder)
        return Solid::Cylinder(shape.Cylinder->Value, shape.Sides, shape.Bevel);
    if (shape.Cone)
        return Solid::Cone(shape.Cone->Value, shape.Sides);
    if (shape.Ball)
        return Solid::Ball(shape.Ball->Value, shape.Sides);
    if (!shape.Lathe.empty())
        return Solid::Lathe(shape.Lathe, shape.Sides);
    // Only a prism is left: BuildOne has already taken models and groups, and reading a shape from
    // JSON allows exactly one kind.
    return Solid::Prism(shape.Prism, shape.Thickness);
}

// How far up the solid each of its points is, from 0 to 1.
std::vector<float> Heights(const Solid& solid) {
    const auto [lowest, highest] =
        std::ranges::minmax(solid.Points, {}, [](glm::vec3 point) { return point.y; });
    std::vector<float> heights;
    for (const glm::vec3 point : solid.Points)
        heights.push_back((point.y - lowest.y) / std::max(highest.y - lowest.y, 1e-6f));
    return heights;
}

void Deform(Solid& solid, const std::vector<float>& heights, const ShapeRecipe& shape, uint32_t seed) {
    for (size_t i = 0; i < solid.Points.size(); ++i) {
        glm::vec3& point = solid.Points[i];
        // The cell comes from the position before any bending, in thousandths, so points that
        // start in the same place shake alike and the faces that meet there stay joined.
        const glm::ivec3 cell(glm::round(point * 1000.0f));
        // Both effects grow with height: halfway up, a taper of 0.5 leaves a point at 0.75 of its
        // x and z, and half of the lean is added.
        const glm::vec2 level =
            glm::vec2(point.x, point.z) * glm::mix(glm::vec2(1), shape.Taper.Value, heights[i]) +
            shape.Lean * heights[i];
        const glm::vec3 shake(CellNoise(cell, seed), CellNoise(cell, seed + 1), CellNoise(cell, seed + 2));
        point = glm::vec3(level.x, point.y, level.y) + shake * shape.Jitter;
    }
}

// Jitter bends faces, and only triangles are sure to stay flat.
void CutIntoTriangles(Solid& solid) {
    // The exchange empties the list before the loop adds to it, while the old faces live on as the
    // loop's range. Corners 0 to 3 become 0, 1, 2 and 0, 2, 3.
    for (const std::vector<int>& face : std::exchange(solid.Faces, {}))
        for (size_t i = 2; i < face.size(); ++i)
            solid.Faces.push_back({face[0], face[i - 1], face[i]});
}

// Faces that point the same way get the same shade, so a flat side stays one colour.
float FaceShade(const Solid& solid, const std::vector<int>& face, float variation, uint32_t seed) {
    const glm::vec3 first = solid.Points[face[0]];
    const glm::vec3 normal = glm::cross(solid.Points[face[1]] - first, solid.Points[face[2]] - first);
    const glm::vec3 direction = normal / std::max(glm::length(normal), 1e-12f);
    // Rounding to twentieths lets directions that differ by a rounding error share a cell. A
    // variation of 0.035 gives a factor from 0.965 to 1.035.
    return 1 + variation * CellNoise(glm::ivec3(glm::round(direction * 20.0f)), seed);
}

glm::mat4 Placement(const ShapeRecipe& shape, const Mesh& mesh) {
    const glm::mat4 posed = glm::scale(glm::mat4_cast(FromEuler(shape.Turn)), shape.Scale.Value);
    if (!shape.On)
        return glm::translate(Identity, shape.At) * posed;

    // Brings the lowest point to y = 0 first, so that the shape turns and scales about its foot.
    // At plays no part from here on.
    const glm::mat4 onItsFoot = glm::translate(Identity, {0, -mesh.Least().y, 0});
    if (!shape.To)
        return glm::translate(Identity, *shape.On) * posed * onItsFoot;

    const glm::vec3 reach = *shape.To - *shape.On;
    // A mesh 2 high with a y scale of 1.5 and a reach of 6 is stretched by 2.
    const float stretch =
        glm::length(reach) / std::max((mesh.Most().y - mesh.Least().y) * shape.Scale.Value.y, 1e-6f);
    // Turns straight up into the direction of the reach. A reach of zero has no direction, which
    // is why reading a shape refuses equal ends.
    const glm::mat4 aimed = glm::mat4_cast(glm::quat(glm::vec3(0, 1, 0), glm::normalize(reach)));
    return glm::translate(Identity, *shape.On) * aimed * glm::scale(posed, {1, stretch, 1}) * onItsFoot;
}

class MeshBuilder {
public:
    explicit MeshBuilder(const ColorNames& colors) : _colors(colors) {}

    Mesh Build(std::span<const ShapeRecipe> shapes, const std::string& groupColor) {
        Mesh mesh;
        for (const ShapeRecipe& shape : shapes) {
            const Mesh copies = BuildCopies(shape, shape.Color.empty() ? groupColor : shape.Color);
            mesh.Append(copies, Identity);
            if (shape.Mirror)
                mesh.Append(Mirrored(copies), Identity);
        }
        return mesh;
    }

private:
    // Every copy is built afresh, so each has its own jitter and shades.
    Mesh BuildCopies(const ShapeRecipe& shape, const std::string& color) {
        Mesh copies;
        for (int spoke = 0; spoke < shape.Ring; ++spoke) {
            const float yaw = 360.0f * static_cast<float>(spoke) / static_cast<float>(shape.Ring);
            const glm::mat4 turned = glm::mat4_cast(FromEuler({0, yaw, 0}));
            for (int step = 0; step < shape.Repeat; ++step) {
                const Mesh one = BuildOne(shape, color);
                // Read from the right: the copy is placed, moved by its steps, then turned about
                // the y axis, so the steps run along the turned spoke.
                copies.Append(one, glm::translate(turned, shape.Step * static_cast<float>(step)) *
                                       Placement(shape, one));
            }
        }
        return copies;
    }

    Mesh BuildOne(const ShapeRecipe& shape, const std::string& color) {
        // An included model keeps its own colours; the colour passed down reaches only groups and
        // solids.
        if (!shape.Model.empty())
            return *Model::Load(shape.Model)->Whole();
        if (!shape.Group.empty())
            return Build(shape.Group, color);
        return BuildSolid(shape, color);
    }

    Mesh BuildSolid(const ShapeRecipe& shape, const std::string& color) {
        // Goes up by three because Deform uses this seed and the next two, one for each axis.
        const uint32_t seed = _nextSeed += 3;
        Solid solid = MakeSolid(shape);
        const std::vector<float> heights = Heights(solid);
        Deform(solid, heights, shape, seed);
        if (shape.Jitter > 0)
            CutIntoTriangles(solid);

        const glm::vec4 bottom = ResolveColor(color, _colors);
        const glm::vec4 top = shape.Top.empty() ? bottom : ResolveColor(shape.Top, _colors);
        Mesh mesh;
        std::vector<Mesh::Corner> corners;
        for (const std::vector<int>& face : solid.Faces) {
            const glm::vec4 shade(glm::vec3(FaceShade(solid, face, shape.Shade, seed)), 1);
            corners.clear();
            // Cutting into triangles leaves the points and their order alone, so the heights still
            // match. They date from before the bending, so jitter does not shift the colours.
            for (const int point : face)
                corners.push_back({solid.Points[point], glm::mix(bottom, top, heights[point]) * shade});
            mesh.AddFace(corners, {shape.Glow, shape.Tint});
        }
        return mesh;
    }

    const ColorNames& _colors;
    uint32_t _nextSeed = 0;
};

} // namespace

Mesh BuildMesh(std::span<const ShapeRecipe> shapes, const ColorNames& colors) {
    return MeshBuilder(colors).Build(shapes, "#ffffff");
}

Mesh Mirrored(const Mesh& mesh) {
    Mesh mirrored;
    mirrored.Append(mesh, glm::scale(Identity, {-1, 1, 1}));
    return mirrored;
}
