/*
 * Drives a tree's trunk, stump and capsule collider from the state of its breakable object. Stump
 * and collider switch as soon as a state arrives, but a felled trunk stays visible for a while:
 * the refresh starts the fall, its completion starts a wait, and only then is the trunk hidden.
 */
#include "world/breakables/TreeView.h"

#include "engine/audio/Audio.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Random.h"
#include "world/breakables/BreakableObjectEntity.h"
#include "world/breakables/ChopAnimation.h"
#include "world/breakables/FallingTreeAnimation.h"

void TreeView::OnCreate() {
    _breakableObject->OnFirstSetup.Subscribe(this, &TreeView::OnFirstSetup);
    _breakableObject->OnRefresh.Subscribe(this, &TreeView::OnRefresh);
    _breakableObject->OnTakeDamage.Subscribe(this, &TreeView::OnTakeDamage);
    _fallingAnimation->OnCompleteAnimation.Subscribe(this, &TreeView::OnOnCompleteFallingAnimation);
    _stumpObject->SetActive(false);
}

// A tree that is already broken at this point shows just its stump, with no fall and no sound.
void TreeView::OnFirstSetup() {
    ShowFoot();
    ShowTrunk();
}

void TreeView::OnRefresh() {
    ShowFoot();
    if (!_breakableObject->IsBroken()) {
        ShowTrunk();
        _fallingAnimation->Reset();
        return;
    }
    // The circle's y becomes the world's z, so the target is level with the tree: (0.6, -0.3)
    // gives the offset (0.6, 0, -0.3).
    const glm::vec2 side = Random::Generator().InsideUnitCircle();
    _fallingAnimation->Play(Object().Position() + glm::vec3(side.x, 0, side.y));
    Audio::PlayAt(_fallingSoundEffect, Object().Position());
}

void TreeView::OnTakeDamage(const Damage::Result& result) {
    if (!result.targetDied)
        _chopAnimation->Play();
    Audio::PlayAt(_chopSoundEffect, Object().Position());
}

void TreeView::OnOnCompleteFallingAnimation() {
    StartRoutine(ClearTrunkAway());
}

Routine TreeView::ClearTrunkAway() {
    co_await Seconds(_disableAfterFallTime);
    // The state is read again after the wait, so a tree that has renewed meanwhile keeps its
    // trunk.
    ShowTrunk();
}

void TreeView::ShowFoot() {
    const bool broken = _breakableObject->IsBroken();
    _stumpObject->SetActive(broken);
    if (auto* collider = Object().GetComponent<CapsuleCollider>())
        collider->SetEnabled(!broken);
}

void TreeView::ShowTrunk() {
    _treeObject->SetActive(!_breakableObject->IsBroken());
}
