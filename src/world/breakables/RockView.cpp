/*
 * Turns the events of a breakable object into a rock's looks and sounds: setup and refresh both
 * read anew whether it is broken, while a blow or the break itself adds only effects.
 */
#include "world/breakables/RockView.h"

#include "engine/audio/Audio.h"
#include "engine/physics/Collider.h"
#include "world/breakables/BreakableObjectEntity.h"
#include "world/breakables/ChopAnimation.h"

void RockView::OnCreate() {
    _chopAnimation = Object().GetComponent<ChopAnimation>();
    _breakableObject->OnFirstSetup.Subscribe(this, &RockView::ShowState);
    _breakableObject->OnRefresh.Subscribe(this, &RockView::ShowState);
    _breakableObject->OnTakeDamage.Subscribe(this, &RockView::OnTakeDamage);
    _breakableObject->OnBroken.Subscribe(this, &RockView::OnBroken);
}

void RockView::ShowState() {
    const bool intact = !_breakableObject->IsBroken();
    _view->SetActive(intact);
    _collider->SetEnabled(intact);
}

void RockView::OnTakeDamage() {
    // The animation is optional: a rock without a ChopAnimation on its own object still sounds.
    if (_chopAnimation)
        _chopAnimation->Play();
    Audio::PlayAt(_chopSoundEffect, Object().Position());
}

void RockView::OnBroken() {
    Audio::PlayAt(_destroySoundEffect, Object().Position());
}
