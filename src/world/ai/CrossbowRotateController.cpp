#include "world/ai/CrossbowRotateController.h"

#include "engine/scene/Time.h"

void CrossbowRotateController::OnStart() {
    _lookPoint = _root->Position() + _root->Forward();
}

void CrossbowRotateController::OnFrame() {
    const glm::quat aim = LookRotation(_lookPoint - _root->Position());
    const glm::quat now = _root->Rotation();
    // Of the two quaternions for one aim, the nearer gives the shorter turn.
    const glm::quat nearer = glm::dot(now, aim) < 0 ? -aim : aim;
    _root->SetRotation(glm::normalize(glm::lerp(now, nearer, Clamp01(_lerpSpeed * Time::DeltaTime()))));
}
