#pragma once

#include "core/protocol/DefsData.h"

#include <filesystem>
#include <memory>

class Config;
class IGameDefinitions;

// Keeps the newest definitions that the backend has sent in a file, and applies them over the built-in ones.
class DefinitionsUpdater {
public:
    // Applies a stored update at once.
    DefinitionsUpdater();

    // Of the definitions in use.
    int32_t DefinitionsVersion() const { return _definitionsVersion; }
    bool IsDefsNewer(const std::optional<DefsData>& defsData) const;

    // Applies the stored update if it is newer. A bad one is logged and changes no table, but its version is
    // taken all the same, so that the backend does not send it again and again.
    void TryUpdateDefinitions();

    static void SaveDefinitions(const DefsData& defsData);
    // Nothing when there is no file. Throws when it cannot be read.
    static std::optional<DefsData> ReadDefsData();
    static std::filesystem::path DefinitionsPath();

    static constexpr auto Dependencies(auto field) {
        using U = DefinitionsUpdater;
        return std::tuple{field("_config", &U::_config), field("_definitions", &U::_definitions)};
    }

private:
    std::shared_ptr<const Config> _config;
    std::shared_ptr<IGameDefinitions> _definitions;
    int32_t _definitionsVersion = 0;
};

namespace DefinitionsUtils {

// Replaces the table of each page that the update carries: all of them, or with an exception none.
void UpdateDefinitions(const DefsData& defData, IGameDefinitions& defs);

} // namespace DefinitionsUtils
