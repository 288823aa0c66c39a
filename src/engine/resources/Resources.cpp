/*
 * Finds content in a list of folders and keeps what is made from it in one shared library: JSON
 * documents, assets by type, and templates. LoadTemplate and LoadAsset look in their own cache
 * first and then build from LoadJson, which has a cache too. A file that is not found gives an
 * empty result and is looked for again next time. SetFolders does not empty the caches, so what is
 * already loaded stays.
 */
#include "engine/resources/Resources.h"

#include "base/Files.h"
#include "base/Global.h"
#include "engine/resources/LoadingMark.h"
#include "engine/resources/TemplateLoader.h"

#include <algorithm>
#include <map>
#include <set>

namespace fs = std::filesystem;

namespace {

template <typename T>
using ByPath = std::map<std::string, T, std::less<>>;

struct Library {
    std::vector<fs::path> Folders{Resources::DefaultFolder()};
    ByPath<std::unique_ptr<JsonDocument>> Documents;
    // Grouped by type first, because the pointers have lost theirs and one path may be read as
    // several types.
    std::map<std::type_index, ByPath<std::shared_ptr<void>>> Assets;
    ByPath<std::unique_ptr<SceneObject>> Templates;
    // Templates that failed to load. Others may already refer to them, so they are not freed.
    std::vector<std::unique_ptr<SceneObject>> Rejected;
    LoadingMark::Paths BeingBuilt;
};

Global<Library> library;

// Definition rows, which a backend can replace, end up in resource paths.
bool StaysInside(std::string_view path) {
    // Joining a folder with an absolute path would drop the folder. Two dots are refused anywhere,
    // even within a name such as "a..b".
    return !path.starts_with('/') && path.find("..") == path.npos && path.find('\0') == path.npos;
}

std::optional<fs::path> FindFile(std::string_view path, std::string_view extension) {
    if (!StaysInside(path))
        return std::nullopt;
    // Earlier folders win, so they can override files in later ones.
    for (const fs::path& folder : library->Folders) {
        fs::path file = folder / std::string(path).append(extension);
        if (std::error_code ignored; fs::is_regular_file(file, ignored))
            return file;
    }
    return std::nullopt;
}

// A .json in any folder wins over a .txt, even one in an earlier folder.
std::optional<fs::path> FindAnyFile(std::string_view path) {
    const std::optional<fs::path> json = FindFile(path, ".json");
    return json ? json : FindFile(path, ".txt");
}

SceneObject* BuildTemplate(const std::string& path, JsonView json) {
    const LoadingMark mark(library->BeingBuilt, path);
    // This can happen only while the tree is being built. Once the root is listed, LoadTemplate
    // finds it and does not come here.
    if (mark.IsCircular())
        json.Fail("the template starts from itself");
    try {
        // It is listed before its fields are read, so that two templates may refer to each other.
        TemplateLoader loader;
        std::unique_ptr<SceneObject> built = loader.BuildTree(json, fs::path(path).filename());
        SceneObject* root = (library->Templates[path] = std::move(built)).get();
        loader.ReadFields();
        return root;
    } catch (...) {
        // Nothing is listed if the tree itself failed. Taking a failed template off the list lets
        // a later call try again.
        if (auto listed = library->Templates.extract(path))
            library->Rejected.push_back(std::move(listed.mapped()));
        throw;
    }
}

} // namespace

void Resources::SetFolders(std::vector<fs::path> folders) {
    library->Folders = std::move(folders);
}

const std::vector<fs::path>& Resources::Folders() {
    return library->Folders;
}

fs::path Resources::DefaultFolder() {
    // Linux gives the path of the running program here, so the content is found whatever the
    // working directory.
    return fs::read_symlink("/proc/self/exe").parent_path() / "content";
}

bool Resources::Exists(std::string_view path) {
    return FindAnyFile(path).has_value();
}

std::vector<std::string> Resources::List(std::string_view folder) {
    // A set, so that a path found in several folders is listed once, and in order.
    std::set<std::string> paths;
    for (const fs::path& root : library->Folders) {
        if (!StaysInside(folder) || !fs::is_directory(root / folder))
            continue;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder)) {
            // The root and the extension are dropped, so "props/oak.json" becomes "props/oak", as
            // the loading methods expect.
            if (entry.path().extension() == ".json" || entry.path().extension() == ".txt")
                paths.insert(entry.path().lexically_relative(root).replace_extension());
        }
    }
    return {paths.begin(), paths.end()};
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    const std::optional<fs::path> file = FindAnyFile(path);
    return file ? ReadTextFile(*file) : std::nullopt;
}

const JsonDocument* Resources::LoadJson(std::string_view path) {
    if (const auto known = library->Documents.find(path); known != library->Documents.end())
        return known->second.get();
    const std::optional<fs::path> file = FindFile(path, ".json");
    const std::optional<std::string> text = file ? ReadTextFile(*file) : std::nullopt;
    if (!text)
        return nullptr;
    auto document = std::make_unique<JsonDocument>(*text, std::string(path) + ".json");
    // The map owns the document through a pointer and nothing here removes it, so the address
    // stays good as more are loaded.
    return library->Documents.emplace(path, std::move(document)).first->second.get();
}

// The path must include its own extension, and the bytes are not cached.
std::optional<Bytes> Resources::LoadFile(std::string_view path) {
    const std::optional<fs::path> file = FindFile(path, "");
    return file ? ReadFile(*file) : std::nullopt;
}

SceneObject* Resources::LoadTemplate(std::string_view path) {
    if (const auto known = library->Templates.find(path); known != library->Templates.end())
        return known->second.get();
    const JsonDocument* document = LoadJson(path);
    return document ? BuildTemplate(std::string(path), document->Root()) : nullptr;
}

std::shared_ptr<void> Resources::LoadAsset(std::string_view path, std::type_index type, AssetReader read) {
    // This reference survives even if the reader loads further assets, since a std::map does not
    // move its entries.
    ByPath<std::shared_ptr<void>>& assets = library->Assets[type];
    if (const auto known = assets.find(path); known != assets.end())
        return known->second;
    const JsonDocument* document = LoadJson(path);
    if (!document)
        return nullptr;
    const NodeLinks templatesOnly(nullptr);
    return assets.emplace(path, read(document->Root().WithLinks(templatesOnly))).first->second;
}

// Defined here because the list lives in this file's library. It holds a path from the start of
// its tree until its fields are read.
bool TemplateLoader::IsBeingBuilt(std::string_view path) {
    return library->BeingBuilt.contains(path);
}
