/*
 * Makes the manager's root object persistent, then loads the manager into the Mixer.
 */
#include "engine/audio/SoundManager.h"

#include "engine/audio/Mixer.h"
#include "engine/scene/Scene.h"

void SoundManager::OnCreate() {
    Scene::MakePersistent(Object().Root());
    Mixer::Instance().Load(*this);
}
