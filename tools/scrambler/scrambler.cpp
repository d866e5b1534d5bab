/*
 * Replaces files by XORed copies. FilesWithoutExtension lists the files before the first one is
 * touched, so the copies being written cannot disturb the walk. Each file is then read, XORed,
 * written under its new name and deleted, and any failure throws and ends the run there.
 */
#include "scrambler/scrambler.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace Quorvan {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const char* what, const fs::path& file) {
    throw fs::filesystem_error(what, file, std::make_error_code(std::errc::io_error));
}

std::vector<std::uint8_t> ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(in), {});
    // Buffer iterators leave the stream's state alone, so a read that breaks off shows only as a
    // size differing from the file's; `!in` catches a failed open.
    if (!in || bytes.size() != fs::file_size(file)) Fail("cannot read", file);
    return bytes;
}

void WriteBytes(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(file, std::ios::binary);
    const bool wroteAll = !std::copy(bytes.begin(), bytes.end(), std::ostreambuf_iterator<char>(out)).failed();
    // Closing flushes what is still buffered, so a full disk may show only here; hence the stream
    // is tested afterwards.
    out.close();
    if (!wroteAll || !out) Fail("cannot write", file);
}

std::vector<fs::path> FilesWithoutExtension(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(fs::absolute(folder))) {
        // A dot anywhere in the name excludes the file, which also keeps a second run from
        // scrambling the `.u` copies again.
        const bool hasDot = entry.path().filename().string().find('.') != std::string::npos;
        if (entry.is_regular_file() && !hasDot) files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting makes the log and the stopping point repeatable.
    std::ranges::sort(files);
    return files;
}

}  // namespace

void FileUtility::Encypt(std::vector<std::uint8_t>& targetData, std::uint8_t key) {
    // With key 0x5a, 0x41 becomes 0x1b, and a second pass gives 0x41 again.
    for (auto& byte : targetData) byte ^= key;
}

fs::path Builds::StreamingAssetsFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "generated";
}

void Builds::EncyptAssetBundle(const fs::path& path, std::uint8_t key, std::ostream& log) {
    for (const auto& file : FilesWithoutExtension(path.empty() ? StreamingAssetsFolder() : path)) {
        log << "加密文件：" << file.string() << '\n';
        auto bytes = ReadBytes(file);
        FileUtility::Encypt(bytes, key);
        WriteBytes(file.string() + ".u", bytes);
        // The original goes only after WriteBytes has returned without throwing.
        fs::remove(file);
    }
}

}  // namespace Quorvan
