/*
 * Loads the game's content and registers it, so that later tasks can resolve definitions, texts,
 * settings and design assets by type. The definitions asset comes first, because the tables and
 * the texts are taken from it. A required asset that is missing ends the task with an exception.
 */
#include "startup/tasks/DataInitializationTask.h"

#include "app/resources/AssetsContainer.h"
#include "app/resources/DefinitionsContainer.h"
#include "app/resources/DesignContainer.h"
#include "app/resources/ResourcePath.h"
#include "app/settings/SettingsContainer.h"
#include "core/di/ContainerHolder.h"
#include "core/di/scene/ContainerExtensions.h"
#include "core/sharedlogic/definitions/Definitions.h"
#include "core/sharedlogic/definitions/LocalizationDef.h"
#include "engine/resources/Resources.h"
#include "screens/ads/AdsManager.h"
#include "ui/localization/LocalizationData.h"
#include "units/damage/TeamsList.h"
#include "units/effects/SpecialEffect.h"
#include "units/items/PickableItem.h"
#include "units/unit/GameUnit.h"
#include "world/Analytics.h"

namespace {

// Registers the asset under its exact type T and also returns it, for a caller that needs its
// contents. The exception names the missing path.
template <typename T>
std::shared_ptr<T> RegisterAsset(Container& container, std::string_view path) {
    std::shared_ptr<T> asset = Resources::LoadAsset<T>(path);
    if (!asset)
        throw std::runtime_error("The game's content is incomplete: " + std::string(path) + " is missing");
    container.RegisterInstance<T>(asset);
    return asset;
}

void RegisterTexts(Container& container, const std::shared_ptr<LocalizationDefContainer>& texts) {
    using Rows = DefTable<LocalizationDef>;
    container.RegisterInstance<LocalizationDefContainer>(texts);
    // This pointer shares ownership with the whole text container but points at the table inside
    // it, so the table stays valid for as long as anyone holds it.
    container.RegisterInstance<Rows>(std::shared_ptr<Rows>(texts, &texts->LocalizationDef));
    container.RegisterInstance<LocalizationData>(std::make_shared<LocalizationData>());
    container.RegisterCustom<ILocalization>([] { return Resolve<LocalizationData>(); });
}

} // namespace

void DataInitializationTask::AutoCompletedRun() {
    Container& container = ContainerHolder::Container();

    const auto data =
        RegisterAsset<DefinitionsContainer>(container, ResourcePath::Main::DefinitionsContainer);
    // Has to run before the lines below take the definitions and the texts from the asset.
    data->Load();
    // One object under two types: code may ask for the interface or for the concrete class and
    // gets the same definitions.
    container.RegisterInstance<IGameDefinitions>(data->Definitions);
    container.RegisterInstance<Definitions>(data->Definitions);
    container.RegisterInstance<SettingsContainer>(std::make_shared<SettingsContainer>());
    RegisterTexts(container, data->LocalizationDefContainer);

    ContainerExtensions::RegisterSceneSingleton<AdsManager>(container, Lifespan::Scene);
    ContainerExtensions::RegisterSceneSingleton<TeamsList>(container, Lifespan::Scene);
    ContainerExtensions::RegisterSceneSingleton<Analytics>(container, Lifespan::Scene);
    // Resolved only for its effect, which is to create the analytics without waiting for someone
    // to ask.
    container.Resolve<Analytics>();

    Definitions::RegisterTables(data->Definitions, container);

    RegisterAsset<DesignContainer>(container, ResourcePath::Main::DesignContainer);
    RegisterAsset<AssetsContainer>(container, ResourcePath::Main::AssetsContainer);
}
