#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

class BuildingEntity;
class ParticleSystem;

// Shows a building as a ruin or as built, and celebrates its construction and each new level.
class BuildingView : public Component {
public:
    // For developers: they play the change, whatever the building's state.
    void Build() { StartRoutine(ChangeView(true)); }
    void Destroy() { StartRoutine(ChangeView(false)); }

    static constexpr auto Fields(auto field) {
        using S = BuildingView;
        return std::tuple{field("BuildingEntity", &S::_buildingEntity),
                          field("DestroyedView", &S::_destroyedView),
                          field("BuiltView", &S::_builtView),
                          field("EnableObjectsOnBuild", &S::_enableObjectsOnBuild),
                          field("BuildEffects", &S::_buildEffects),
                          field("BuildEnableDelay", &S::_buildEnableDelay),
                          field("BuildSound", &S::_buildSound)};
    }

protected:
    const BuildingEntity& Entity() const;
    virtual void SetViewState(bool built);

private:
    void OnCreate() override;

    void OnFirstSetup();
    void OnStatusChanged();
    void OnLevelChanged(int level);
    Routine ChangeView(bool built);

    Ref<BuildingEntity> _buildingEntity;
    Ref<SceneObject> _destroyedView;
    Ref<SceneObject> _builtView;
    std::vector<Ref<SceneObject>> _enableObjectsOnBuild;
    std::vector<Ref<ParticleSystem>> _buildEffects;
    // Seconds for the dust to hide the change.
    float _buildEnableDelay = 0.1f;
    std::string _buildSound;
};
