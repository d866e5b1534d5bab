/*
 * Looks files up in a list of folders and keeps what was parsed or made from them. Has, Locate and
 * Read share one search in which the earliest folder wins; Yaml adds parsing, done once for each
 * path as it is spelled. Cached holds assets by type and name until UnloadUnused finds them
 * unshared. Parsed files are not erased, and a map does not move its entries, so references from
 * Yaml stay good.
 */
#include "engine/assets/content.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/engine.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

bool StaysInside(const fs::path& path) {
    // Refuses ".." anywhere, even in a path like "a/../b" that would end up inside.
    return path.is_relative() && std::ranges::count(path, fs::path("..")) == 0;
}

fs::path FirstMatch(const std::vector<fs::path>& folders, const fs::path& path) {
    if (!StaysInside(path)) return {};
    // With an error code, a folder that cannot be examined counts as having no match instead of
    // throwing.
    std::error_code ignored;
    for (const fs::path& folder : folders) {
        if (fs::is_regular_file(folder / path, ignored)) return folder / path;
    }
    return {};
}

}  // namespace

Content::Content(std::vector<fs::path> folders) : folders(std::move(folders)) {}

Content& Content::Get() {
    return *Engine::Get().content;
}

bool Content::Has(std::string_view path) const {
    return !FirstMatch(folders, path).empty();
}

fs::path Content::Locate(std::string_view path) const {
    fs::path file = FirstMatch(folders, path);
    if (file.empty()) throw ContentError(fmt::format("the content has no file '{}'", path));
    return file;
}

std::string Content::Read(std::string_view path) const {
    const std::ifstream file(Locate(path), std::ios::binary);
    if (!file) throw ContentError(fmt::format("{}: cannot be read", path));
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

const Node& Content::Yaml(std::string_view path) {
    auto found = files.find(path);
    // Reading and parsing come before the insertion, so a failure stores nothing and the next call
    // tries again.
    if (found == files.end()) found = files.emplace(path, Node::ParseYaml(Read(path), std::string(path))).first;
    return found->second;
}

std::vector<std::string> Content::List(std::string_view folder, std::string_view suffix) const {
    // The set sorts the paths and merges those that occur in several folders.
    std::set<std::string> paths;
    for (const fs::path& root : folders) {
        std::error_code missing;
        // A missing folder gives an iterator already at its end, so the loop is skipped.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder, missing)) {
            const std::string path = entry.path().lexically_relative(root).generic_string();
            if (entry.is_regular_file() && path.ends_with(suffix)) paths.insert(path);
        }
    }
    return {paths.begin(), paths.end()};
}

std::shared_ptr<void> Content::Cached(std::type_index type, std::string_view name,
                                      const std::function<std::shared_ptr<void>()>& make) {
    // An asset without a name is made anew on each call and not kept.
    if (name.empty()) return make();
    auto& ofType = assets[type];
    const auto found = ofType.find(name);
    // Making an asset may come back here for others; inserting into a map leaves `ofType` valid.
    // If `make` throws, no entry is added.
    return found != ofType.end() ? found->second : ofType.emplace(name, make()).first->second;
}

std::size_t Content::UnloadUnused() {
    std::size_t unloaded = 0;
    // An asset can hold others, which are free only once it has gone.
    for (std::size_t before = SIZE_MAX; before != unloaded;) {
        before = unloaded;
        for (auto& [type, ofType] : assets) {
            unloaded += std::erase_if(ofType, [](const auto& entry) { return entry.second.use_count() == 1; });
        }
    }
    return unloaded;
}

}  // namespace engine
