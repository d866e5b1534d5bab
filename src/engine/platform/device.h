#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// Facts about the machine.
class Device {
public:
    /// Stable for this machine and of no use to other programs; "-1" when the machine has none.
    static std::string Identifier();

    /// In English, such as "English" or "Chinese".
    static std::string Language();

    static std::filesystem::path ProgramFolder();

    /// Hands the memory that the process has freed back to the system, as far as the allocator can.
    static void ReclaimFreeMemory();
    static std::filesystem::path UserDataFolder(const std::string& application);
};

}  // namespace engine
