/*
 * Answers the questions of system_view.h by reading plain files and folders: /proc for processes
 * and their descriptors, lock files in the usual lock folders, /sys for USB ids and ttys, the udev
 * database under /run/udev/data, and the udev rule folders. Every path goes through below(), so a
 * SystemView rooted at a test folder reads only files under it. Missing or unreadable files are
 * never errors: entries() and lines() give nothing, readLine() an empty string, and each query
 * falls back to an empty list, nullopt or false.
 */
#include "port/system_view.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <filesystem>
#include <string>

#include "port/device_claim.h"

namespace hm3300::port {

namespace {

namespace fs = std::filesystem;

// Where serial programs leave their lock files: the folders Qt's serial port and the UUCP
// tradition use.
const QStringList kLockFolders{QStringLiteral("/var/lock"),
                               QStringLiteral("/run/lock"),
                               QStringLiteral("/var/spool/locks"),
                               QStringLiteral("/var/spool/uucp"),
                               QStringLiteral("/etc/locks"),
                               QStringLiteral("/var/lock/lockdev"),
                               QStringLiteral("/tmp"),
                               QStringLiteral("/var/tmp")};

// udev's rule folders, the one that wins a file name first.
const QStringList kRuleFolders{
    QStringLiteral("/etc/udev/rules.d"), QStringLiteral("/run/udev/rules.d"),
    QStringLiteral("/usr/local/lib/udev/rules.d"), QStringLiteral("/usr/lib/udev/rules.d"),
    QStringLiteral("/lib/udev/rules.d")};

// How a serial lock file names a device: its path below /dev, "/" turned into "_".
QString lockName(const QString& device) {
    // Example: "/dev/ttyUSB0" gives "LCK..ttyUSB0" and "/dev/serial/by-id/usb-x" gives
    // "LCK..serial_by-id_usb-x"; a path outside /dev keeps its leading "/", which becomes "_".
    QString name = device.startsWith(QStringLiteral("/dev/")) ? device.mid(5) : device;
    return QStringLiteral("LCK..") + name.replace(QLatin1Char('/'), QLatin1Char('_'));
}

// A USB id as udev's PRODUCT variable writes it: hexadecimal without leading zeros.
QString withoutLeadingZeros(std::string_view id) {
    QString text = QString::fromLatin1(id.data(), static_cast<qsizetype>(id.size()));
    // Example: "0a1b" becomes "a1b"; the size check keeps a lone "0" rather than leaving an empty
    // id.
    while (text.size() > 1 && text.startsWith(QLatin1Char('0'))) {
        text.remove(0, 1);
    }
    return text;
}

QString latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// Matches one rules line either by the PRODUCT form "vendor/product/" with leading zeros dropped,
// or by both an idVendor and an idProduct test with the ids as written, ignoring case; other keys
// on the line are not checked.
bool ruleLineTakes(const QString& line, const CableAdapter& adapter) {
    const QString rule = line.trimmed();
    if (rule.startsWith(QLatin1Char('#'))) {
        return false;
    }
    // Example: ids "0a1b" and "00c2" give the pattern "a1b/c2/ with a leading quote, which keeps
    // it from matching the tail of a longer vendor id such as "fa1b".
    const QString product =
        QStringLiteral("\"%1/%2/")
            .arg(withoutLeadingZeros(adapter.vendor), withoutLeadingZeros(adapter.product));
    if (rule.contains(product, Qt::CaseInsensitive)) {
        return true;
    }
    const QString vendor = QStringLiteral("idVendor}==\"%1\"").arg(latin1(adapter.vendor));
    const QString model = QStringLiteral("idProduct}==\"%1\"").arg(latin1(adapter.product));
    return rule.contains(vendor, Qt::CaseInsensitive) && rule.contains(model, Qt::CaseInsensitive);
}

QStringList lines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return {};
    }
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
}

// The entries of `folder`, sorted; none when it cannot be read.
std::vector<fs::path> entries(const QString& folder) {
    std::vector<fs::path> found;
    std::error_code error;
    // An error on opening or on any step ends the loop, keeping what was found before it. Sorting
    // makes scans visit paths in one order, by text: "/proc/1000" comes before "/proc/2".
    for (fs::directory_iterator it(folder.toStdString(), error), end; !error && it != end;
         it.increment(error)) {
        found.push_back(it->path());
    }
    std::sort(found.begin(), found.end());
    return found;
}

QString pathText(const fs::path& path) {
    return QString::fromStdString(path.string());
}

bool hasTty(const fs::path& usbDevice) {
    for (const fs::path& interface : entries(pathText(usbDevice))) {
        // Only entries with a ":" in their name, such as "1-1:1.0", are taken as the device's USB
        // interfaces.
        if (interface.filename().string().find(':') == std::string::npos) {
            continue;
        }
        for (const fs::path& child : entries(pathText(interface))) {
            // Any child whose name starts with "tty" counts, so both "ttyUSB0" and a folder named
            // "tty" do.
            if (child.filename().string().starts_with("tty")) {
                return true;
            }
        }
    }
    return false;
}

QString deviceName(const QString& device) {
    // The last part of the path resolvedDevice gives, e.g. "ttyUSB0", the name /sys/class/tty
    // lists it under.
    return QFileInfo(resolvedDevice(device)).fileName();
}

}  // namespace

QString adapterName(const CableAdapter& adapter) {
    return QStringLiteral("%1 %2:%3")
        .arg(latin1(adapter.chip), latin1(adapter.vendor), latin1(adapter.product));
}

SystemView::SystemView(QString root) : root_(std::move(root)) {}

QString SystemView::below(const QString& path) const {
    // cleanPath folds the doubled slash: with root "/" the path "/proc" stays "/proc", with root
    // "/tmp/t" it becomes "/tmp/t/proc".
    return QDir::cleanPath(root_ + QLatin1Char('/') + path);
}

QString SystemView::readLine(const QString& path) const {
    const QStringList all = lines(path);
    return all.isEmpty() ? QString() : all.front().trimmed();
}

std::optional<Process> SystemView::process(int pid) const {
    const QString folder = below(QStringLiteral("/proc/%1").arg(pid));
    // A PID of zero or below is refused, so an unreadable or empty lock file, whose text toInt
    // turns into 0, never names a process.
    if (pid <= 0 || !QFileInfo(folder).isDir()) {
        return std::nullopt;
    }
    return Process{pid, readLine(folder + QStringLiteral("/comm"))};
}

std::vector<Process> SystemView::processesUsing(const QString& device) const {
    const fs::path target = resolvedDevice(device).toStdString();
    std::vector<Process> found;
    for (const fs::path& folder : entries(below(QStringLiteral("/proc")))) {
        bool number = false;
        const int pid = QString::fromStdString(folder.filename().string()).toInt(&number);
        if (!number) {
            continue;
        }
        // A process is listed once: the loop stops at its first descriptor whose link equals the
        // resolved device. Descriptors or fd folders that cannot be read leave the process out.
        for (const fs::path& descriptor : entries(pathText(folder / "fd"))) {
            std::error_code error;
            if (fs::read_symlink(descriptor, error) == target && !error) {
                if (const auto holder = process(pid)) {
                    found.push_back(*holder);
                }
                break;
            }
        }
    }
    return found;
}

std::optional<Process> SystemView::lockHolder(const QString& device) const {
    const QString resolved = resolvedDevice(device);
    // The lock may be named after the resolved device's file name, its full path below /dev, or
    // the path as given; duplicates are dropped so no file is read twice.
    QStringList names{QStringLiteral("LCK..") + QFileInfo(resolved).fileName(), lockName(resolved),
                      lockName(QDir::cleanPath(device))};
    names.removeDuplicates();
    for (const QString& folder : kLockFolders) {
        for (const QString& name : names) {
            // Qt's lock files start with the PID, the UUCP ones are the PID in ten columns.
            const int pid = readLine(below(folder + QLatin1Char('/') + name)).toInt();
            // readLine trims, so a ten-column PID such as "      4711" reads as 4711; a lock whose
            // PID has no /proc folder is passed over and the search goes on.
            if (const auto holder = process(pid)) {
                return holder;
            }
        }
    }
    return std::nullopt;
}

std::optional<Process> SystemView::findProcess(const QString& name) const {
    for (const fs::path& folder : entries(below(QStringLiteral("/proc")))) {
        bool number = false;
        const int pid = QString::fromStdString(folder.filename().string()).toInt(&number);
        // The first match in sorted order wins, so of several processes with one name only one is
        // returned.
        if (number && readLine(pathText(folder / "comm")) == name) {
            return Process{pid, name};
        }
    }
    return std::nullopt;
}

std::vector<PluggedAdapter> SystemView::pluggedAdapters() const {
    std::vector<PluggedAdapter> found;
    for (const fs::path& device : entries(below(QStringLiteral("/sys/bus/usb/devices")))) {
        // Ids are lowercased here and compared with kCableAdapters as written, so the table's ids
        // must be lower case to match. A device matching several entries is listed once for each.
        const QString vendor = readLine(pathText(device / "idVendor")).toLower();
        const QString product = readLine(pathText(device / "idProduct")).toLower();
        for (const CableAdapter& adapter : kCableAdapters) {
            if (vendor == latin1(adapter.vendor) && product == latin1(adapter.product)) {
                found.push_back({adapter, hasTty(device)});
            }
        }
    }
    return found;
}

bool SystemView::isUsbSerial(const QString& device) const {
    // The tty's device is a USB interface or a port below one; the USB device holds the ids.
    std::error_code error;
    fs::path folder = fs::canonical(
        below(QStringLiteral("/sys/class/tty/%1/device").arg(deviceName(device))).toStdString(),
        error);
    // Checks the device folder, its parent and its grandparent: for .../1-1/1-1:1.0/ttyUSB0 the
    // third check reaches 1-1, which holds idVendor. An error from canonical or exists ends the
    // search with false.
    for (int level = 0; level < 3 && !error; ++level, folder = folder.parent_path()) {
        if (fs::exists(folder / "idVendor", error)) {
            return true;
        }
    }
    return false;
}

bool SystemView::ignoredByModemManager(const QString& device) const {
    // The tty's dev file holds its major:minor number, e.g. "188:0", which names the udev database
    // file "c188:0".
    const QString number =
        readLine(below(QStringLiteral("/sys/class/tty/%1/dev").arg(deviceName(device))));
    if (number.isEmpty()) {
        return false;
    }
    // The property must stand on a line of its own exactly as written, since these lines are not
    // trimmed.
    return lines(below(QStringLiteral("/run/udev/data/c") + number))
        .contains(QStringLiteral("E:ID_MM_DEVICE_IGNORE=1"));
}

bool SystemView::brlttyTakes(const CableAdapter& adapter) const {
    // A file in an earlier folder hides the one of the same name in a later folder; an empty
    // file or a link to /dev/null there switches its rules off.
    QSet<QString> seen;
    for (const QString& folder : kRuleFolders) {
        for (const fs::path& rules : entries(below(folder))) {
            const QString name = QString::fromStdString(rules.filename().string());
            // A name is recorded the first time it is seen, brltty or not, so the same name in a
            // later folder is skipped.
            if (!name.endsWith(QStringLiteral(".rules")) || seen.contains(name)) {
                continue;
            }
            seen.insert(name);
            if (!name.contains(QStringLiteral("brltty"))) {
                continue;
            }
            const QStringList all = lines(pathText(rules));
            // An empty file reads as one empty line, which ruleLineTakes never matches.
            if (std::any_of(all.begin(), all.end(),
                            [&](const QString& line) { return ruleLineTakes(line, adapter); })) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace hm3300::port
