/*
 * Enters the audio components in a registry under fixed names, which do not change along with the
 * names of the classes.
 */
#include "engine/audio/AudioComponents.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/SoundEmitter.h"
#include "engine/audio/SoundManager.h"
#include "engine/scene/ComponentRegistry.h"

void RegisterAudioComponents(ComponentRegistry& registry) {
    registry.Add<AudioListener>("AudioListener");
    registry.Add<SoundEmitter>("SoundEmitter");
    registry.Add<SoundManager>("SoundManager");
}
