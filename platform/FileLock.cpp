/*
 * Opens or creates the lock file, then polls a non-blocking flock every 5 ms until it is taken or
 * 5 seconds pass. Held reports the outcome, and the destructor closes the descriptor.
 */
#include "FileLock.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace tilvora {
namespace {

constexpr auto lock_wait = std::chrono::seconds(5);
constexpr auto lock_retry = std::chrono::milliseconds(5);

bool WaitForLock(int fd) {
    const auto deadline = std::chrono::steady_clock::now() + lock_wait;
    while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // EINTR only leads to another try, so a signal does not end the wait early.
        if ((errno != EWOULDBLOCK && errno != EINTR) ||
            std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(lock_retry);
    }
    return true;
}

} // namespace

FileLock::FileLock(const std::string& lock_path)
    : fd(open(lock_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666)) {
    held = fd >= 0 && WaitForLock(fd);
}

// Closing the only descriptor of the lock file releases the lock.
FileLock::~FileLock() {
    if (fd >= 0)
        close(fd);
}

} // namespace tilvora
