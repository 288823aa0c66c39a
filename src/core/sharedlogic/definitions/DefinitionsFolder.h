#pragma once

#include "core/sharedlogic/definitions/Definitions.h"

#include <filesystem>

struct LocalizationDefContainer;

// Loads a folder with one file a page, named after it: "Items.json". A page without a file is left as it
// is. A missing folder, an unreadable file or a bad page throws.
namespace DefinitionsFolder {

DefinitionPages ReadPages(const std::filesystem::path& folder, const IGameDefinitions& definitions);
void Load(const std::filesystem::path& folder, IGameDefinitions& definitions);
// The texts are split by feature: this adds the rows of every file in the sub-folder "Localization".
void Load(const std::filesystem::path& folder, LocalizationDefContainer& texts);

} // namespace DefinitionsFolder
