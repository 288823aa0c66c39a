#include "backbone/requests/DefinitionsUpdater.h"

#include "backbone/Config.h"
#include "base/Exceptions.h"
#include "base/Files.h"
#include "base/Log.h"
#include "core/di/ContainerHolder.h"
#include "core/sharedlogic/definitions/Definitions.h"
#include "engine/platform/Device.h"
#include "formats/MessagePack.h"

DefinitionsUpdater::DefinitionsUpdater() {
    BuildUp(this);
    if (_config)
        _definitionsVersion = static_cast<int32_t>(_config->SharedConfig.DefinitionsVersion);
    TryUpdateDefinitions();
}

bool DefinitionsUpdater::IsDefsNewer(const std::optional<DefsData>& defsData) const {
    return defsData && defsData->Version > _definitionsVersion;
}

void DefinitionsUpdater::TryUpdateDefinitions() {
    try {
        const std::optional<DefsData> stored = ReadDefsData();
        if (!IsDefsNewer(stored))
            return;
        if (!_definitions) {
            Log::Warning("Cannot resolve instance of IGameDefinitions - skip definitions update");
            return;
        }
        _definitionsVersion = stored->Version;
        DefinitionsUtils::UpdateDefinitions(*stored, *_definitions);
    } catch (const std::exception& error) {
        Log::Error("Invalid definitions data: {} {}", error.what(), InnerExceptionText(error));
    }
}

void DefinitionsUpdater::SaveDefinitions(const DefsData& defsData) {
    ReplaceFile(DefinitionsPath(), MessagePack::Serialize(defsData));
}

std::optional<DefsData> DefinitionsUpdater::ReadDefsData() {
    const std::optional<Bytes> bytes = ReadFile(DefinitionsPath());
    return bytes ? MessagePack::Deserialize<std::optional<DefsData>>(*bytes) : std::nullopt;
}

std::filesystem::path DefinitionsUpdater::DefinitionsPath() {
    return Device::DataFolder() / "definitions_mp.bin";
}

void DefinitionsUtils::UpdateDefinitions(const DefsData& defData, IGameDefinitions& defs) {
    if (!defData.PageName || !defData.Json || defData.Json->size() < defData.PageName->size())
        throw std::invalid_argument("The update does not have a text for each of its pages");

    DefinitionPages pages;
    for (size_t i = 0; i < defData.PageName->size(); ++i)
        pages[(*defData.PageName)[i]] = (*defData.Json)[i];

    for (const std::string_view name : defs.PageNames()) {
        if (!pages.contains(name))
            Log::Info("Can't find page: attr.PageName {}", name);
    }
    defs.ReplacePages(pages);
}
