#include "engine/platform/data_folder_lock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "engine/core/log.h"

namespace engine {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    const auto leaveUnlocked = [&folder](int reason) {
        Log::Debug("the data folder {} is not locked: {}", folder.string(), std::strerror(reason));
    };
    std::error_code ignored;  // Where the folder cannot be made, the test below fails and says why.
    std::filesystem::create_directories(folder, ignored);

    // Nothing can be saved in a folder that this process cannot write, so there is nothing to keep to one copy.
    if (faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
        leaveUnlocked(errno);
        return;
    }
    // The lock is taken on the folder itself, which whoever may save in it can open, whoever made what lies in it.
    // Close-on-exec, so that a program started from the game, such as a browser, does not hold the folder after it.
    descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        leaveUnlocked(errno);
        return;
    }
    int locked = 0;
    do {
        locked = flock(descriptor, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked == 0) return;

    const int reason = errno;
    close(std::exchange(descriptor, -1));
    if (reason == EWOULDBLOCK) {
        throw std::runtime_error(fmt::format("the game is already running with the data folder {}", folder.string()));
    }
    leaveUnlocked(reason);
}

DataFolderLock::~DataFolderLock() {
    if (Held()) close(descriptor);  // Closing the last descriptor of the folder lets go of the lock.
}

}  // namespace engine
