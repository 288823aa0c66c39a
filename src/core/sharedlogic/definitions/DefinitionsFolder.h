#pragma once

#include <filesystem>

class IGameDefinitions;
struct LocalizationDefContainer;

// Loads a folder with one file a page, named after it: "Items.json". A page without a file is left as it
// is. A missing folder, an unreadable file or a bad page throws.
namespace DefinitionsFolder {

void Load(const std::filesystem::path& folder, IGameDefinitions& definitions);
void Load(const std::filesystem::path& folder, LocalizationDefContainer& texts);

} // namespace DefinitionsFolder
