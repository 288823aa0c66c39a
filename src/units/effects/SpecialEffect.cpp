/*
 * Passes play, stop and time scale on to an optional particle system, and counts down to its own
 * removal if that is wanted.
 */
#include "units/effects/SpecialEffect.h"

#include "app/scene/TimeController.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "units/unit/UnitTime.h"

void SpecialEffect::Play() {
    if (_particles)
        _particles->Play();
}

void SpecialEffect::Stop() {
    if (_particles)
        _particles->Stop();
}

void SpecialEffect::OnTimeScaleCnahged(float timeScale) {
    if (_particles)
        _particles->SetSimulationSpeed(timeScale);
}

void SpecialEffect::OnStart() {
    // The event reports later changes only, so the present scale is applied by hand first.
    OnTimeScaleCnahged(TimeController::TimeScale());
    TimeController::onTimeScaleChanged.Subscribe(this, &SpecialEffect::OnTimeScaleCnahged);
    if (playOnStart)
        Play();
}

void SpecialEffect::OnFrame() {
    if (!autodestoy)
        return;
    // Time counts only while autodestoy is set, so the delay begins when it is switched on.
    _destroyTimer += UnitTime::FrameDelta();
    if (_destroyTimer >= destroyDelay)
        Destroy(Object());
}
