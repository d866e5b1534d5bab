#pragma once

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <vector>

namespace Quorvan {

/// The one-byte XOR that hides packed assets from a casual look. It is not encryption: applying it twice undoes it.
class FileUtility {
public:
    static inline std::uint8_t m_key = 0x5a;  ///< Used when the build names no key of its own.

    static void Encypt(std::vector<std::uint8_t>& targetData, std::uint8_t key = m_key);
};

/// Packaging steps, run by the build and never by the game.
class Builds {
public:
    /// Where the game reads its streaming assets: "generated", beside the folder that holds this program.
    static std::filesystem::path StreamingAssetsFolder();

    /// Replaces every file under `path` (the streaming assets when empty) that has no dot in its name by a scrambled
    /// copy with the suffix ".u", naming each on `log`. Throws std::filesystem::filesystem_error at the first file
    /// that cannot be read or written; that file is kept, and those handled before it stay scrambled.
    static void EncyptAssetBundle(const std::filesystem::path& path, std::uint8_t key, std::ostream& log);
};

}  // namespace Quorvan
