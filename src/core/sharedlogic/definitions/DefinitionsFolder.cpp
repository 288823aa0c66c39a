/*
 * Reads page files from disk and hands their contents on. Definitions go as one batch of texts to
 * ReplacePages, which checks them all before it changes a table. Localization texts are instead
 * parsed here and added to the rows already there.
 */
#include "core/sharedlogic/definitions/DefinitionsFolder.h"

#include "base/Files.h"
#include "core/sharedlogic/definitions/DefsParser.h"
#include "core/sharedlogic/definitions/LocalizationDef.h"

#include <set>

namespace {

std::optional<std::string> ReadPage(const std::filesystem::path& folder, std::string_view name) {
    // Tells a wrong path from a folder that merely lacks this page, which is no error.
    if (!std::filesystem::is_directory(folder))
        throw std::runtime_error("There is no folder of definitions at " + folder.string());
    return ReadTextFile(folder / (std::string(name) + ".json"));
}

} // namespace

DefinitionPages DefinitionsFolder::ReadPages(const std::filesystem::path& folder,
                                             const IGameDefinitions& definitions) {
    DefinitionPages pages;
    for (const std::string_view name : definitions.PageNames())
        if (std::optional<std::string> text = ReadPage(folder, name))
            pages.emplace(name, std::move(*text));
    return pages;
}

void DefinitionsFolder::Load(const std::filesystem::path& folder, IGameDefinitions& definitions) {
    definitions.ReplacePages(ReadPages(folder, definitions));
}

void DefinitionsFolder::Load(const std::filesystem::path& folder, LocalizationDefContainer& texts) {
    const std::filesystem::path pages = folder / LocalizationDefContainer::PageName;
    if (!std::filesystem::is_directory(pages))
        return;

    // Works on a copy, so a file that fails to parse leaves the table as it was.
    std::vector<LocalizationDef> rows(texts.LocalizationDef.begin(), texts.LocalizationDef.end());
    // Directory order is unspecified; the set sorts the paths, so the rows come out in the same
    // order each time.
    for (const std::filesystem::path& file :
         std::set<std::filesystem::path>(std::filesystem::directory_iterator(pages), {})) {
        if (file.extension() == ".json")
            DefsParser::Read(JsonDocument(ReadTextFile(file).value(), file).Root(), rows);
    }
    texts.LocalizationDef.Replace(std::move(rows));
}
