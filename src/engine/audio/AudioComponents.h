/*
 * Declares the one call that enters the audio components in a registry.
 */
#pragma once

class ComponentRegistry;

void RegisterAudioComponents(ComponentRegistry& registry);
