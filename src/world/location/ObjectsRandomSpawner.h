#pragma once

#include "base/Event.h"
#include "engine/maths/Color.h"
#include "engine/scene/SceneObject.h"

class ObjectGroup;

// One kind of object that may be scattered. A pair is the least and the greatest value.
struct ObjectGroupParameters {
    Ref<SceneObject> EntityTemplate;
    bool UseRandomScale = true;
    glm::vec3 Scale{1};
    glm::vec2 RandomScaleXnZ{0.8f, 1.2f};
    glm::vec2 RandomScaleY{0.8f, 1.2f};
    bool UseRandomRotation = true;
    float RotationY = 0;
    glm::vec2 RandomRotationY{0, 360};
    float Weight = 0;

    static constexpr auto Fields(auto field) {
        using S = ObjectGroupParameters;
        return std::tuple{field("EntityTemplate", &S::EntityTemplate),
                          field("UseRandomScale", &S::UseRandomScale),
                          field("Scale", &S::Scale),
                          field("RandomScaleXnZ", &S::RandomScaleXnZ),
                          field("RandomScaleY", &S::RandomScaleY),
                          field("UseRandomRotation", &S::UseRandomRotation),
                          field("RotationY", &S::RotationY),
                          field("RandomRotationY", &S::RandomRotationY),
                          field("Weight", &S::Weight)};
    }
};

// A level designer's tool, which the game never calls: it dresses a circle with objects picked by weight.
class ObjectsRandomSpawner final : public Component {
public:
    // With each object that has been placed.
    Event<SceneObject&> OnObjectGenerate;

    // Fills the active group anew, or a new group.
    void Generate();
    // A new draw at each call.
    int CalculateEntitiesCount() const;

    // It becomes the active group.
    ObjectGroup& CreateGroup();
    // These two act on the active group, if there is one.
    void ClearGroup();
    void DeleteGroup();
    void DeleteAllGroups();

    std::vector<ObjectGroupParameters> SpawnObjectParams;
    Ref<ObjectGroup> ActiveGroup;
    float SpawnRadius = 20;
    // The least and the most objects on 100 square metres.
    glm::vec2 Density{5, 10};
    bool CreateNewGroupOnGenerate = false;
    // For an editor to show the groups by.
    bool DrawGroupsDebugShapes = false;
    Color GroupsDebugShapesColor{1, 1, 1, 1};
    bool DrawSelectedGroup = false;
    Color SelectedGroupDebugShapesColor{0, 1, 0, 1};
    std::vector<Ref<ObjectGroup>> Groups;

    static constexpr auto Fields(auto field) {
        using S = ObjectsRandomSpawner;
        return std::tuple{field("SpawnObjectParams", &S::SpawnObjectParams),
                          field("ActiveGroup", &S::ActiveGroup),
                          field("SpawnRadius", &S::SpawnRadius),
                          field("Density", &S::Density),
                          field("CreateNewGroupOnGenerate", &S::CreateNewGroupOnGenerate),
                          field("DrawGroupsDebugShapes", &S::DrawGroupsDebugShapes),
                          field("GroupsDebugShapesColor", &S::GroupsDebugShapesColor),
                          field("DrawSelectedGroup", &S::DrawSelectedGroup),
                          field("SelectedGroupDebugShapesColor", &S::SelectedGroupDebugShapesColor),
                          field("Groups", &S::Groups)};
    }

private:
    void Place(const ObjectGroupParameters& kind, ObjectGroup& group);
};
