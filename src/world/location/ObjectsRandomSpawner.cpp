/*
 * Scatters copies of templates over a flat circle and files them in a group object. Generate()
 * settles on a group, empties it, draws a count from the density and has Place() set down one
 * object for each usable draw. ActiveGroup links the calls: CreateGroup() sets it, and
 * ClearGroup() and DeleteGroup() work on it.
 */
#include "world/location/ObjectsRandomSpawner.h"

#include "base/Log.h"
#include "base/Rounding.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "rules/random/RandomUtils.h"
#include "utils/scene/Extensions.h"
#include "world/location/ObjectGroup.h"

#include <numbers>

namespace {

glm::vec3 DrawScale(const ObjectGroupParameters& kind) {
    if (!kind.UseRandomScale)
        return kind.Scale;
    // One draw serves both x and z, so the object is scaled evenly along the ground.
    const float width = Random::Range(kind.RandomScaleXnZ);
    return {width, Random::Range(kind.RandomScaleY), width};
}

} // namespace

void ObjectsRandomSpawner::Generate() {
    // The list is rebuilt from the children, so groups added or removed by other means are
    // accounted for.
    const std::vector<ObjectGroup*> groups = Object().GetComponentsInChildren<ObjectGroup>();
    Groups.assign(groups.begin(), groups.end());
    if (SpawnObjectParams.empty()) {
        Log::Error("Fill Object groups!");
        return;
    }

    ObjectGroup& group = CreateNewGroupOnGenerate || !ActiveGroup ? CreateGroup() : *ActiveGroup;
    group.Clear();
    group.Radius = SpawnRadius;

    std::vector<Decimal> weights;
    for (const ObjectGroupParameters& kind : SpawnObjectParams)
        weights.emplace_back(kind.Weight);

    for (int left = CalculateEntitiesCount(); left > 0; --left) {
        const int pick = ConcreteSharedLogic::RandomUtils::GetRandomIndex(weights, Decimal(Random::Value()));
        // A negative pick or a kind without a template uses up its turn, so fewer objects than the
        // count may be placed.
        if (pick >= 0 && SpawnObjectParams[pick].EntityTemplate)
            Place(SpawnObjectParams[pick], group);
    }
}

int ObjectsRandomSpawner::CalculateEntitiesCount() const {
    const float area = std::numbers::pi_v<float> * SpawnRadius * SpawnRadius;
    // With a radius of 20 the area is about 1256.6, so a drawn density of 5 gives 62 objects and
    // one of 10 gives 125.
    return TruncateToInt(Random::Range(Density) * area / 100);
}

void ObjectsRandomSpawner::Place(const ObjectGroupParameters& kind, ObjectGroup& group) {
    const glm::vec2 spot = Random::Generator().InsideUnitCircle() * group.Radius;
    const float yaw = kind.UseRandomRotation ? Random::Range(kind.RandomRotationY) : kind.RotationY;

    SceneObject& entity = Instantiate(*kind.EntityTemplate, &group.Object());
    entity.SetLocalPose({spot.x, 0, spot.y}, AngleAxis(yaw, Axis::Up), DrawScale(kind));
    group.AddEntity(entity);
    OnObjectGenerate.Raise(entity);
}

ObjectGroup& ObjectsRandomSpawner::CreateGroup() {
    ActiveGroup = &Object().AddChild("Group").AddComponent<ObjectGroup>();
    Groups.push_back(ActiveGroup);
    return *ActiveGroup;
}

void ObjectsRandomSpawner::ClearGroup() {
    if (ActiveGroup)
        ActiveGroup->Clear();
}

void ObjectsRandomSpawner::DeleteGroup() {
    if (!ActiveGroup)
        return;
    // The entry goes first, while ActiveGroup can still be compared with it.
    std::erase(Groups, ActiveGroup);
    DestroyImmediately(ActiveGroup->Object());
}

void ObjectsRandomSpawner::DeleteAllGroups() {
    Groups.clear();
    Extensions::ClearChildren(Object(), true);
}
