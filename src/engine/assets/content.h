#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets/node.h"

namespace engine {

/// The content folder: its files, each parsed once, and the assets made from them. Paths are relative to the folder;
/// one that would leave it, or names no file, throws `ContentError`.
class Content {
public:
    /// Later folders supply the files that earlier ones lack.
    explicit Content(std::vector<std::filesystem::path> folders);

    static Content& Get();

    bool Has(std::string_view path) const;
    std::filesystem::path Locate(std::string_view path) const;
    std::string Read(std::string_view path) const;

    /// The parsed file; the reference stays good while the engine runs.
    const Node& Yaml(std::string_view path);

    /// The files under `folder`, at any depth, that end in `suffix`: sorted, and with the folder in their path.
    std::vector<std::string> List(std::string_view folder, std::string_view suffix) const;

    /// The asset of that type and name, made on first use. `LoadAsset` is the typed way in.
    std::shared_ptr<void> Cached(std::type_index type, std::string_view name,
                                 const std::function<std::shared_ptr<void>()>& make);

    /// Forgets the assets that nothing but this cache holds, and those that only they held; the next use makes them
    /// afresh. Parsed files are kept. Returns how many assets went.
    std::size_t UnloadUnused();

private:
    std::vector<std::filesystem::path> folders;
    std::map<std::string, Node, std::less<>> files;
    std::map<std::type_index, std::map<std::string, std::shared_ptr<void>, std::less<>>> assets;
};

}  // namespace engine
