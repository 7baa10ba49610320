// Makes a folder read-only for as long as the object lives, by a read-only bind mount of the
// folder onto itself. The tests run as root, which file permissions do not stop; a mount does.
// Mounting needs the right to mount: where that is missing, Mounted() is false and Problem()
// says why, for the test to skip with.
#pragma once

#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace tilvora::testing {

class ReadOnlyFolder {
  public:
    explicit ReadOnlyFolder(std::string folder) : folder(std::move(folder)) {
        if (mount(this->folder.c_str(), this->folder.c_str(), nullptr, MS_BIND, nullptr) != 0) {
            problem = Explain("bind-mount");
            return;
        }
        bound = true;
        if (mount(nullptr, this->folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY,
                  nullptr) != 0)
            problem = Explain("remount read-only");
    }
    ~ReadOnlyFolder() {
        if (bound)
            umount2(folder.c_str(), MNT_DETACH);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    bool Mounted() const { return problem.empty(); }
    const std::string& Problem() const { return problem; }

  private:
    std::string Explain(const char* step) const {
        return "cannot " + std::string(step) + " " + folder + " (" + std::strerror(errno) +
               "): this test needs the right to mount (root with CAP_SYS_ADMIN)";
    }

    std::string folder;
    bool bound = false;
    std::string problem;
};

} // namespace tilvora::testing
