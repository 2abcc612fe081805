#pragma once
// One serial device, whatever name it is opened by, is used by one session at a time.
//
// A path is resolved to the device behind it first: symbolic links are followed and a
// relative path is taken from the current folder, so /dev/serial/by-id/..., a link of the
// virtual radio and /dev/pts/3 are one device. The serial port is opened by the resolved
// name, so its exclusive mode (TIOCEXCL) and the lock file the serial library keeps are the
// device's. Those do not hold for root and lapse while a run resets the port, so a session
// also claims the device for as long as it lasts: an advisory lock (flock) on a lock file
// named after the resolved device, released by the system even when the program dies.

#include <QString>
#include <memory>

namespace hm3300::port {

// The device `path` names: absolute, its links resolved. A path that does not exist is
// only made absolute.
QString resolvedDevice(const QString& path);

class DeviceClaim {
public:
    // Claims the resolved `device`. Nothing, with `heldElsewhere` set, when another session
    // holds it; nothing, with `heldElsewhere` clear, when no lock file can be made, and the
    // port then goes without a claim rather than not at all.
    static std::unique_ptr<DeviceClaim> take(const QString& device, bool& heldElsewhere);
    ~DeviceClaim();
    DeviceClaim(const DeviceClaim&) = delete;
    DeviceClaim& operator=(const DeviceClaim&) = delete;

    // The lock file of `device`: hm3300d-<device, slashes as underscores>.lock in the
    // system's lock folder (/run/lock) or, when that cannot be written, the temporary folder.
    static QString lockFilePath(const QString& device);

private:
    explicit DeviceClaim(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace hm3300::port
