/*
 * Hands the sound to Audio at the object's position on starting.
 */
#include "engine/audio/SoundEmitter.h"

#include "engine/audio/Audio.h"
#include "engine/scene/SceneObject.h"

void SoundEmitter::OnStart() {
    Audio::PlayAt(_sound, Object().Position());
}
