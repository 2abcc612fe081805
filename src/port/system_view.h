#pragma once
// What Linux tells about a serial device and the programs around it: the processes that hold
// it (/proc and the serial lock files), the USB adapter behind it and the adapters plugged
// in (/sys), whether ModemManager runs and was told to leave the device alone (the udev
// database), and whether brltty's udev rules take an adapter. Everything is read below one
// root folder: "/" on this machine, a folder of made-up files in the tests.

#include <QString>
#include <optional>
#include <vector>

#include "port/cable_adapters.h"

namespace hm3300::port {

struct Process {
    int pid = 0;
    QString name;  // the command, as /proc/<pid>/comm gives it
};

struct PluggedAdapter {
    CableAdapter adapter;
    bool hasSerialPort = false;  // the kernel made a tty for it
};

class SystemView {
public:
    explicit SystemView(QString root = QStringLiteral("/"));

    // The processes that have `device` open, found by their open files in /proc; only those
    // of this user, unless the program runs as root.
    std::vector<Process> processesUsing(const QString& device) const;
    // The running process a serial lock file names for `device`.
    std::optional<Process> lockHolder(const QString& device) const;
    // A running process whose command is `name`.
    std::optional<Process> findProcess(const QString& name) const;

    // The cable adapters plugged in, with or without a serial port.
    std::vector<PluggedAdapter> pluggedAdapters() const;
    // Whether `device` is a serial port of a USB device.
    bool isUsbSerial(const QString& device) const;
    // Whether the udev database marks `device` for ModemManager to leave alone.
    bool ignoredByModemManager(const QString& device) const;
    // Whether brltty's udev rules, as udev reads them, take `adapter`.
    bool brlttyTakes(const CableAdapter& adapter) const;

private:
    QString below(const QString& path) const;
    std::optional<Process> process(int pid) const;
    QString readLine(const QString& path) const;

    QString root_;
};

// The adapter's chip and USB id, "CH340 1a86:7523".
QString adapterName(const CableAdapter& adapter);

}  // namespace hm3300::port
