// An exclusive advisory lock (flock) on a lock file, held from construction to destruction, so
// that two running copies of the game take turns at a read-change-write of a shared file.
#pragma once

#include <string>

namespace tilvora {

class FileLock {
  public:
    // Creates lock_path when missing and waits for the lock. A copy that holds it only reads and
    // writes a small file, so the wait is bounded: after a few seconds (a stopped process holds
    // it) the caller goes on without it rather than hang.
    explicit FileLock(const std::string& lock_path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // False when the lock file cannot be made (a read-only folder) or the wait ran out.
    bool Held() const { return held; }

  private:
    int fd = -1;
    bool held = false;
};

} // namespace tilvora
