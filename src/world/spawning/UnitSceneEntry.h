#pragma once

#include "engine/scene/Component.h"
#include "world/spawning/UnitsCreationService.h"

// The place of one villager or wild creature in the scene. It makes its unit when the scene starts
// and, if asked, again some time after that is gone, once the hero is too far away to see it appear.
class UnitSceneEntry : public Component {
public:
    void SpawnUnit();

    static constexpr auto Fields(auto field) {
        using S = UnitSceneEntry;
        return std::tuple{field("id", &S::_id),
                          field("owner", &S::_owner),
                          field("level", &S::_level),
                          field("modelInstance", &S::_modelInstance),
                          field("aiController", &S::_aiController),
                          field("_respawnIfDie", &S::_respawnIfDie),
                          field("_respawnDelay", &S::_respawnDelay)};
    }

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void OnUnitUnregistred(const Qel::Unit& unit);
    Routine Respawn();
    bool IsHeroFarAway() const;

    std::string _id;
    Ref<Team> _owner;
    int _level = 1;
    // The definition's model, unless set.
    Ref<UnitModelController> _modelInstance;
    Ref<UnitAIController> _aiController;
    bool _respawnIfDie = false;
    // Seconds from the moment its body disappears.
    float _respawnDelay = 60;

    Ref<Qel::Unit> _spawnedUnit;
};
