#include "world/ai/CrossbowRotateController.h"

#include "engine/scene/Time.h"

void CrossbowRotateController::OnStart() {
    _lookPoint = _root->Position() + _root->Forward();
}

void CrossbowRotateController::OnFrame() {
    const glm::quat aim = LookRotation(_lookPoint - _root->Position());
    _root->SetRotation(glm::slerp(_root->Rotation(), aim, Clamp01(_lerpSpeed * Time::DeltaTime())));
}
