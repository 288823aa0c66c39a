/*
 * Prepares the game around its engine: registers the component classes, sets the signing key and
 * asks for the first scene. The text of an optional configuration file is read once in Begin and
 * kept until ApplyConfigFile merges it into the Config it is given, so Begin has to come first.
 */
#include "startup/Launch.h"

#include "app/AppComponents.h"
#include "backbone/BackboneComponents.h"
#include "backbone/Config.h"
#include "base/Files.h"
#include "core/sharedlogic/codecs/AuthKey.h"
#include "core/sharedlogic/codecs/MessageCoder.h"
#include "engine/platform/Device.h"
#include "engine/scene/Scene.h"
#include "screens/ScreensComponents.h"
#include "startup/StartupComponents.h"
#include "ui/UiComponents.h"
#include "units/UnitsComponents.h"
#include "utils/UtilsComponents.h"
#include "utils/waiting/MainThreadTaskExtensions.h"
#include "world/WorldComponents.h"

namespace {

// Stays empty when no file was named, and ApplyConfigFile then changes nothing.
Global<std::optional<std::string>> configText;

} // namespace

void Launch::RegisterComponents(ComponentRegistry& registry) {
    RegisterUtilsComponents(registry);

    RegisterUiComponents(registry);

    RegisterBackboneComponents(registry);

    RegisterAppComponents(registry);

    RegisterUnitsComponents(registry);

    RegisterWorldComponents(registry);

    RegisterScreensComponents(registry);

    RegisterStartupComponents(registry);
}

void Launch::Begin(const std::filesystem::path& configFile, SceneType firstScene) {
    if (!configFile.empty()) {
        *configText = ReadTextFile(configFile);
        if (!*configText)
            throw std::runtime_error("There is no configuration file " + configFile.string());
        // A trial, so that a mistake in the file is found before anything has started.
        Config().MergeWith(**configText, configFile);
    }

    // Set before the scene is asked for, so that the key is in place for whatever the scene
    // starts.
    MessageCoder::SetAuthKey(AuthKey::FindOrCreate(Device::DataFolder() / AuthKey::FileName));
    MainThreadTaskExtensions::CaptureContext();
    Scene::Load(std::string(NameOf(firstScene)));
}

void Launch::ApplyConfigFile(Config& config) {
    // Uses the kept text and does not read the file again, so what is merged is what passed the
    // trial in Begin.
    if (*configText)
        config.MergeWith(**configText);
}
