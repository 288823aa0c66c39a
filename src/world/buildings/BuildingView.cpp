/*
 * Switches a building between its ruin and its finished look. The first setup applies the stored
 * state at once, while later construction and level gains run a routine that plays the effects,
 * waits, and only then switches the objects and plays the sound. Both paths end in the virtual
 * SetViewState, so a subclass that extends it takes part in either.
 */
#include "world/buildings/BuildingView.h"

#include "engine/audio/Audio.h"
#include "engine/render/effects/ParticleSystem.h"
#include "world/buildings/BuildingEntity.h"

void BuildingView::OnCreate() {
    _buildingEntity->OnFirstSetup.Subscribe(this, &BuildingView::OnFirstSetup);
    _buildingEntity->OnStatusChanged.Subscribe(this, &BuildingView::OnStatusChanged);
    _buildingEntity->OnLevelChanged.Subscribe(this, &BuildingView::OnLevelChanged);
}

const BuildingEntity& BuildingView::Entity() const {
    return *_buildingEntity;
}

void BuildingView::SetViewState(bool built) {
    _builtView->SetActive(built);
    _destroyedView->SetActive(!built);
    for (const Ref<SceneObject>& object : _enableObjectsOnBuild) {
        if (object)
            object->SetActive(built);
    }
}

void BuildingView::OnFirstSetup() {
    SetViewState(Entity().Built());
}

void BuildingView::OnStatusChanged() {
    if (Entity().Built())
        Build();
}

// The status is still the old one, so a stored level passes in silence as the scene loads.
void BuildingView::OnLevelChanged(int level) {
    // Rising from a site to level 1 is left to OnStatusChanged; a built one going from 1 to 2 is
    // celebrated here.
    if (level > 1 && Entity().Built())
        Build();
}

Routine BuildingView::ChangeView(bool built) {
    for (const Ref<ParticleSystem>& effect : _buildEffects)
        effect->Play();
    co_await Seconds(_buildEnableDelay);
    SetViewState(built);
    Audio::PlayAt(_buildSound, Object().Position());
}
