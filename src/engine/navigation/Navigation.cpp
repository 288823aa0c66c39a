/*
 * Holds one navigation mesh for the current scene and answers queries from it. Rebuild drops the
 * old mesh, loads the settings, gathers the world shapes of colliders and obstacles, and builds a
 * new mesh from them. The queries share that mesh, and find nothing while there is none.
 */
#include "engine/navigation/Navigation.h"

#include "base/Global.h"
#include "engine/navigation/NavigationMesh.h"
#include "engine/navigation/NavigationMeshBuilder.h"
#include "engine/navigation/NavigationObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"

namespace {

struct NavigationSettings : NavigationGeometry {
    // Colliders on these layers are walked on. All others are walked round, unless they are ignored.
    LayerMask GroundLayers;
    LayerMask IgnoredLayers;

    static constexpr auto Fields(auto field) {
        using S = NavigationSettings;
        return std::tuple{field("AgentRadius", &S::AgentRadius), field("AgentHeight", &S::AgentHeight),
                          field("CellSize", &S::CellSize), field("GroundLayers", &S::GroundLayers),
                          field("IgnoredLayers", &S::IgnoredLayers)};
    }
};

Global<std::optional<NavigationMesh>> sceneMesh;

NavigationGeometry SurveyScene(const NavigationSettings& settings) {
    // Copies only the NavigationGeometry part of the settings: the agent and cell sizes carry
    // over, the layer masks stay behind.
    NavigationGeometry geometry = settings;
    for (const Collider* collider : Scene::FindAll<Collider>(Search::IncludeInactive)) {
        const SceneObject& object = collider->Object();
        // A body can move after the build while the mesh stays as it was built, so colliders under
        // one are left out.
        if (collider->IsTrigger() || object.GetComponentInParent<Rigidbody>() ||
            settings.IgnoredLayers.Contains(object.Layer()))
            continue;
        const bool isGround = settings.GroundLayers.Contains(object.Layer());
        (isGround ? geometry.Grounds : geometry.Obstacles).push_back(collider->WorldShape());
    }
    // Obstacle components count whatever their layer, even an ignored one.
    for (const NavigationObstacle* obstacle : Scene::FindAll<NavigationObstacle>(Search::IncludeInactive))
        geometry.Obstacles.push_back(obstacle->WorldShape());
    return geometry;
}

} // namespace

void Navigation::Rebuild() {
    // Reset comes first, so that without settings the queries fail instead of answering from the
    // mesh of an earlier scene.
    sceneMesh->reset();
    if (const auto settings = Resources::LoadAsset<NavigationSettings>("Engine/Navigation"))
        sceneMesh->emplace(SurveyScene(*settings));
}

std::optional<glm::vec3> Navigation::NearestPoint(glm::vec3 point, float maxDistance) {
    return *sceneMesh ? (*sceneMesh)->NearestPoint(point, maxDistance) : std::nullopt;
}

bool Navigation::FindPath(glm::vec3 start, glm::vec3 target, std::vector<glm::vec3>& corners) {
    corners.clear();
    return *sceneMesh && (*sceneMesh)->FindPath(start, target, corners);
}
