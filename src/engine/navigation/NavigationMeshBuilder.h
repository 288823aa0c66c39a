#pragma once

#include "engine/physics/PhysicsShape.h"

#include <memory>
#include <vector>

class dtNavMesh;

// What a navigation mesh is made from. Lengths are in metres.
struct NavigationGeometry {
    // Walkers keep this far from obstacles and edges.
    float AgentRadius = 0.5f;
    // Whatever hangs higher than this above the ground is not in the way.
    float AgentHeight = 2;
    // The side of the squares in which the ground is surveyed.
    float CellSize = 0.25f;

    // Boxes whose tops can be walked on.
    std::vector<PhysicsShape> Grounds;
    std::vector<PhysicsShape> Obstacles;
};

// Surveys the geometry with Recast. The result is null when there is nowhere to walk.
std::shared_ptr<dtNavMesh> BuildNavigationPolygons(const NavigationGeometry& geometry);
