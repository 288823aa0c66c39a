/*
 * Lists the listeners in the order of their enabling, so when the newest is disabled, the one
 * before it takes over.
 */
#include "engine/audio/AudioListener.h"

#include "base/Global.h"

#include <vector>

namespace {

Global<std::vector<const AudioListener*>> listeners;

} // namespace

const AudioListener* AudioListener::Current() {
    return listeners->empty() ? nullptr : listeners->back();
}
void AudioListener::OnEnable() {
    listeners->push_back(this);
}
void AudioListener::OnDisable() {
    std::erase(*listeners, this);
}
