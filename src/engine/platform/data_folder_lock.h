#pragma once

#include <filesystem>

namespace engine {

/// Keeps a data folder to one process at a time, so that two launches never save over each other's progress.
///
/// The lock is the system's advisory lock on the folder itself, so it holds whichever account made the files in it. The
/// system lets go of it when the process ends in any way, a kill included, so nothing is left behind to clear. A folder
/// that cannot be written, or a path that is not a folder, is not locked: nothing can be saved there either, and the
/// launch goes on to fail its saves as it would anyway.
class DataFolderLock {
public:
    /// Makes the folder when it is missing. Throws `std::runtime_error`, in one line that names the folder, when
    /// another process holds it.
    explicit DataFolderLock(const std::filesystem::path& folder);
    DataFolderLock(const DataFolderLock&) = delete;
    ~DataFolderLock();

    bool Held() const { return descriptor >= 0; }

private:
    int descriptor = -1;
};

}  // namespace engine
