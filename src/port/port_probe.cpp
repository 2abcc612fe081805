/*
 * Checks in three steps whether a serial port can be opened now, stopping at the first failure. A
 * plain open sorts the system error into missing, refused, busy or other, and checks that the
 * device is a terminal. A claim on the resolved device fails when another session holds it. An
 * open through QSerialPort also respects other programs' lock files. Success is a default
 * PortProbe.
 */
#include "port/port_probe.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QSerialPort>
#include <cerrno>
#include <cstring>

#include "model/text_ids.h"
#include "port/device_claim.h"
#include "port/port_diagnosis.h"

namespace hm3300::port {

namespace {

namespace TextId = model::TextId;

PortProbe failure(PortProbe::Problem problem, model::Message reason) {
    return {problem, std::move(reason)};
}

// The operating system's answer, which tells a missing device from a refused or busy one.
PortProbe probeDevice(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    const std::string device = path.toStdString();
    // O_NONBLOCK keeps the open from waiting on modem lines; O_NOCTTY keeps the device from
    // becoming the controlling terminal.
    const int fd = ::open(name.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        switch (error) {
            case ENOENT:
            case ENODEV:
            // ENODEV and ENXIO are taken as missing, like a path that does not exist.
            case ENXIO:
                return failure(PortProbe::Problem::Missing, {TextId::PortMissing, {device}});
            case EACCES:
            case EPERM:
                return failure(PortProbe::Problem::NoPermission,
                               {TextId::PortNoPermission, {device, permissionAdvice(path)}});
            case EBUSY:
                return failure(PortProbe::Problem::Busy, {TextId::PortInUse, {device}});
            default:
                return failure(PortProbe::Problem::Other,
                               {TextId::PortCannotOpen, {device, std::strerror(error)}});
        }
    }
    const bool terminal = ::isatty(fd) == 1;
    ::close(fd);
    if (!terminal) {
        return failure(PortProbe::Problem::NotSerial, {TextId::NotSerialPort, {device}});
    }
    return {};
}

}  // namespace

PortProbe probePort(const QString& path) {
    PortProbe probe = probeDevice(path);
    if (!probe) {
        return probe;
    }
    const QString device = resolvedDevice(path);
    // The temporary claim is released at the end of this condition; only a claim held elsewhere
    // fails the probe, and one that cannot be made lets it go on.
    if (bool heldElsewhere = false; !DeviceClaim::take(device, heldElsewhere) && heldElsewhere) {
        return failure(PortProbe::Problem::Busy, {TextId::PortInUse, {path.toStdString()}});
    }
    // The device itself is free; Qt also honours the lock files other serial programs leave.
    QSerialPort serial;
    serial.setPortName(device);
    if (!serial.open(QIODevice::ReadWrite)) {
        // After the plain open succeeded, a PermissionError here is reported as a lock held by
        // another program.
        if (serial.error() == QSerialPort::PermissionError) {
            return failure(PortProbe::Problem::Busy, {TextId::PortLocked, {path.toStdString()}});
        }
        return failure(
            PortProbe::Problem::Other,
            {TextId::PortCannotOpen, {path.toStdString(), serial.errorString().toStdString()}});
    }
    serial.close();
    return probe;
}

}  // namespace hm3300::port
