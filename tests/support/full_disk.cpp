/*
 * Mounts a 64 KiB tmpfs on a test folder, records why when that fails, and lets fill() use up its
 * space. The destructor detaches the mount only when problem_ stayed empty.
 */
#include "support/full_disk.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace hm3300::testing {

FullDisk::FullDisk(const std::filesystem::path& folder) : folder_(folder) {
    if (::mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=0755") !=
        0) {
        problem_ = std::string("no tmpfs can be mounted here: ") + std::strerror(errno);
    }
}

FullDisk::~FullDisk() {
    if (mounted()) {
        ::umount2(folder_.c_str(), MNT_DETACH);
    }
}

void FullDisk::fill() const {
    const int fd = ::open((folder_ / "filler").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd < 0) {
        return;
    }
    const std::vector<char> page(4096, 'x');
    while (::write(fd, page.data(), page.size()) > 0) {
    }
    // Once a whole page no longer fits, single bytes take up whatever room is left.
    while (::write(fd, page.data(), 1) > 0) {
    }
    ::close(fd);
}

}  // namespace hm3300::testing
