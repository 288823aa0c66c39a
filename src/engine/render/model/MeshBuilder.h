#pragma once

#include "engine/render/model/Mesh.h"
#include "engine/render/model/ModelRecipe.h"

#include <span>

// Merges shapes into one mesh. `colors` are the model's own names, which come before the palette's.
// Throws std::runtime_error for a colour or an included model that does not exist.
Mesh BuildMesh(std::span<const ShapeRecipe> shapes, const ColorNames& colors);

// The mirror image in x.
Mesh Mirrored(const Mesh& mesh);
