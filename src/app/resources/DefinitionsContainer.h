#pragma once

#include <memory>
#include <string>
#include <tuple>

class Definitions;
struct LocalizationDefContainer;

// The game's data and its texts. The resource itself only names the folder that holds their pages.
struct DefinitionsContainer {
    std::string Folder;

    // Empty until Load.
    std::shared_ptr<::Definitions> Definitions;
    std::shared_ptr<::LocalizationDefContainer> LocalizationDefContainer;

    // Throws for a bad page.
    void Load();

    static constexpr auto Fields(auto field) {
        return std::tuple{field("Folder", &DefinitionsContainer::Folder)};
    }
};
