#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Texts by key that survive a relaunch: `preferences.json` in the data folder.
///
/// A file that cannot be read is set aside under another name, with an error line, and the previous good file is used.
class Preferences {
public:
    explicit Preferences(std::filesystem::path folder);

    static Preferences& Get();

    std::string GetString(const std::string& key) const;  ///< Empty when there is none.
    void SetString(const std::string& key, std::string value);

    /// Writes, syncs, checks and renames, and keeps the file before as the previous good one. A failure logs an error
    /// and leaves the old files whole.
    bool Save();

    /// The value in the previous good file; empty when there is none.
    std::string PreviousString(const std::string& key) const;

    /// Keeps a copy of a value that its owner cannot use, in a new file beside the others, and stops the file that
    /// holds it from ever replacing the previous good one. Returns the copy's name, or nothing when it could not be
    /// written.
    std::optional<std::string> SetAside(const std::string& key, std::string_view damaged);

private:
    using Values = std::map<std::string, std::string>;

    static std::optional<Values> ReadFile(const std::filesystem::path& file);
    std::filesystem::path UnusedName(std::string_view stem, std::string_view suffix) const;
    void Write();

    std::filesystem::path folder;
    Values values;
    bool currentFileIsGood = false;
    bool damagedFileInPlace = false;  ///< It could not be set aside yet, and must be before it is replaced.
};

}  // namespace engine
