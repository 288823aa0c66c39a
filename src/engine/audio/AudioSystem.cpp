/*
 * Hands the device to the shared mixer and updates it in unscaled time, so fades ignore the game's
 * time scale.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/Mixer.h"
#include "engine/scene/Time.h"

AudioSystem::AudioSystem(std::shared_ptr<SoundDevice> device) {
    Mixer::Instance().UseDevice(std::move(device));
}
void AudioSystem::EndFrame() {
    Mixer::Instance().Update(Time::UnscaledDeltaTime());
}
