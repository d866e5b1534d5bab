/*
 * Keeps string settings in memory and saves them as JSON, in a way that a crash or a damaged file
 * costs as little as possible. The constructor reads the current file, or else the previous one,
 * and moves an unreadable current file aside. Save writes a temporary file, checks it and renames
 * it into place, after the last good file has become the previous one. Two flags carry what is
 * known of the current file from loading, or from SetAside, to the next Save.
 */
#include "engine/platform/preferences.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/assets/json.h"
#include "engine/core/log.h"
#include "engine/engine.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCurrent = "preferences.json";
constexpr const char* kPrevious = "preferences.previous.json";
constexpr const char* kTemporary = "preferences.json.tmp";

/// A file descriptor whose failures throw `std::system_error`.
class OpenFile {
public:
    // The file is readable and writable by its owner alone, and is not inherited by programs that
    // this process starts. If opening fails, the destructor does not run, so no invalid descriptor
    // is closed.
    OpenFile(const fs::path& path, int flags) : descriptor(open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
        Check(descriptor >= 0);
    }
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() { close(descriptor); }

    void Write(std::string_view text) const {
        // One call may take just part of the text, so the rest is offered again. A signal that
        // interrupts the call is no failure.
        while (!text.empty()) {
            const ssize_t written = write(descriptor, text.data(), text.size());
            Check(written > 0 || errno == EINTR);
            if (written > 0) text.remove_prefix(written);
        }
    }
    void Sync() const { Check(fsync(descriptor) == 0); }

private:
    static void Check(bool succeeded) {
        if (!succeeded) throw std::system_error(errno, std::generic_category());
    }

    int descriptor;
};

void WriteAndSync(const fs::path& path, std::string_view text) {
    fs::create_directories(path.parent_path());
    const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    file.Write(text);
    // The contents must be on the disk before a rename makes them the current file; otherwise a
    // power cut could leave an empty file under the right name.
    file.Sync();
}

// A file that cannot be opened reads as empty text.
std::string ReadText(const fs::path& path) {
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return std::move(text).str();
}

bool Exists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

}  // namespace

Preferences::Preferences(fs::path dataFolder) : folder(std::move(dataFolder)) {
    if (std::optional<Values> current = ReadFile(folder / kCurrent)) {
        values = std::move(*current);
        currentFileIsGood = true;
        return;
    }
    // ReadFile gives nothing for a missing file as well as for a damaged one; only the damaged one
    // has to be kept.
    if (Exists(folder / kCurrent)) {
        const fs::path aside = UnusedName("preferences", ".json");
        std::error_code failure;
        fs::rename(folder / kCurrent, aside, failure);
        Log::Error(
            "{} cannot be read; {}", kCurrent,
            failure ? "nor can it be set aside: " + failure.message() : "it is kept as " + aside.filename().string());
        // Remembered so that Write tries again to move the file before it would be replaced.
        damagedFileInPlace = static_cast<bool>(failure);
    }
    // With no readable previous file either, the settings start out empty.
    values = ReadFile(folder / kPrevious).value_or(Values());
}

Preferences& Preferences::Get() {
    return *Engine::Get().preferences;
}

std::optional<Preferences::Values> Preferences::ReadFile(const fs::path& file) {
    try {
        const Node json = ParseJson(ReadText(file));
        if (!json.IsMap()) return std::nullopt;
        Values read;
        for (const Node& entry : json.items) read[entry.key] = entry.AsText();
        return read;
    } catch (const ContentError&) {
        return std::nullopt;
    }
}

fs::path Preferences::UnusedName(std::string_view stem, std::string_view suffix) const {
    // Takes the first free number, such as preferences.damaged-1.json and then
    // preferences.damaged-2.json, so that earlier copies are not overwritten.
    for (int number = 1;; ++number) {
        fs::path path = folder / fmt::format("{}.damaged-{}{}", stem, number, suffix);
        if (!Exists(path)) return path;
    }
}

std::string Preferences::GetString(const std::string& key) const {
    const auto found = values.find(key);
    // A key that is missing looks the same as one with an empty value.
    return found == values.end() ? std::string() : found->second;
}

void Preferences::SetString(const std::string& key, std::string value) {
    // Changes memory alone; Save brings it to the disk.
    values[key] = std::move(value);
}

std::string Preferences::PreviousString(const std::string& key) const {
    // Reads the file anew on each call and leaves the loaded values untouched.
    return ReadFile(folder / kPrevious).value_or(Values())[key];
}

std::optional<std::string> Preferences::SetAside(const std::string& key, std::string_view damaged) {
    // The current file holds a damaged value, so the next Write must not let it replace the
    // previous file, which may still have a good one.
    currentFileIsGood = false;
    const fs::path copy = UnusedName(key, ".txt");
    try {
        WriteAndSync(copy, damaged);
        return copy.filename();
    } catch (const std::system_error&) {
        // With no copy of the value, the whole current file is marked, and Write will move it
        // aside rather than replace it.
        damagedFileInPlace = Exists(folder / kCurrent);
        return std::nullopt;
    }
}

bool Preferences::Save() {
    try {
        Write();
        // The errors of files and of the file system derive from std::runtime_error, so one
        // handler covers them and the failed read-back.
        return true;
    } catch (const std::runtime_error& failure) {
        Log::Error("{} could not be written: {}", kCurrent, failure.what());
        std::error_code ignored;
        fs::remove(folder / kTemporary, ignored);
        return false;
    }
}

// Between the two renames there is no current file; a launch after a kill at that moment reads the previous one.
void Preferences::Write() {
    const std::string text = ToJson(values);
    WriteAndSync(folder / kTemporary, text);
    // Compared before the existing files are touched, so a bad write leaves them as they were.
    if (ReadText(folder / kTemporary) != text) throw std::runtime_error("it did not read back as written");

    if (Exists(folder / kCurrent)) {
        // At most one of these renames is needed, as SetAside clears the one flag before it may
        // set the other. With neither set, the last rename simply replaces the current file and
        // the previous one stays.
        if (damagedFileInPlace) fs::rename(folder / kCurrent, UnusedName("preferences", ".json"));
        if (currentFileIsGood) fs::rename(folder / kCurrent, folder / kPrevious);
    }
    damagedFileInPlace = false;
    fs::rename(folder / kTemporary, folder / kCurrent);
    currentFileIsGood = true;
    // Renames are changes to the folder, so the folder needs a sync of its own for them to survive
    // a power cut.
    OpenFile(folder, O_RDONLY | O_DIRECTORY).Sync();
}

}  // namespace engine
