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
namespace {

constexpr const char* kLockFile = "running.lock";

}  // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    std::error_code ignored;  // Where the folder cannot be made, opening the file in it fails below and says why.
    std::filesystem::create_directories(folder, ignored);

    // Close-on-exec, so that a program started from the game, such as a browser, does not hold the folder after it.
    const std::filesystem::path file = folder / kLockFile;
    descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) {
        const int reason = errno;  // Why it cannot be written, which says more than why it cannot be read.
        // The lock needs no right to write: a file left read-only, or another account's, still locks the folder.
        descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (descriptor < 0) {
            Log::Debug("the data folder {} is not locked: {}", folder.string(), std::strerror(reason));
            return;
        }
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
    Log::Debug("the data folder {} is not locked: {}", folder.string(), std::strerror(reason));
}

DataFolderLock::~DataFolderLock() {
    if (Held()) close(descriptor);  // Closing the last descriptor of the file lets go of the lock.
}

}  // namespace engine
