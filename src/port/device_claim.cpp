/*
 * Lets one session at a time use a device, with a flock on a lock file named after the device
 * path, in /run/lock when writable or else the temporary folder. take opens or creates that file,
 * locks it without waiting, writes the holder's pid and hands the descriptor to a DeviceClaim,
 * whose destructor closes it and so releases the lock.
 */
#include "port/device_claim.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <string>

namespace hm3300::port {

namespace {

const char* const kSystemLockFolder = "/run/lock";

QString lockFolder() {
    const QFileInfo system(QString::fromLatin1(kSystemLockFolder));
    return system.isDir() && system.isWritable() ? system.filePath() : QDir::tempPath();
}

}  // namespace

QString resolvedDevice(const QString& path) {
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

QString DeviceClaim::lockFilePath(const QString& device) {
    QString name = device;
    // "/dev/ttyUSB0" gives hm3300d-_dev_ttyUSB0.lock.
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    return lockFolder() + QStringLiteral("/hm3300d-") + name + QStringLiteral(".lock");
}

std::unique_ptr<DeviceClaim> DeviceClaim::take(const QString& device, bool& heldElsewhere) {
    heldElsewhere = false;
    const QByteArray path = QFile::encodeName(lockFilePath(device));
    // Readable and writable by all: the next session may be another user's.
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) {
        return nullptr;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Only EWOULDBLOCK counts as another holder; any other flock failure leaves heldElsewhere
        // clear.
        heldElsewhere = errno == EWOULDBLOCK;
        ::close(fd);
        return nullptr;
    }
    // The holder's process id, for a person or a program looking for who holds the port.
    const std::string pid = std::to_string(::getpid()) + "\n";
    // Truncating first keeps a longer pid of an earlier holder from leaving digits behind; a
    // failed write is ignored, since the lock holds anyway.
    if (::ftruncate(fd, 0) == 0) {
        [[maybe_unused]] const auto written = ::write(fd, pid.data(), pid.size());
    }
    return std::unique_ptr<DeviceClaim>(new DeviceClaim(fd));
}

DeviceClaim::~DeviceClaim() {
    ::close(fd_);
}

}  // namespace hm3300::port
