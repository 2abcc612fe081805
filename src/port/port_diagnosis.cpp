#include "port/port_diagnosis.h"

#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "model/text_ids.h"

namespace hm3300::port {

namespace {

namespace TextId = model::TextId;

std::string text(const QString& value) {
    return value.toStdString();
}

model::Message processNamed(const Process& process) {
    return {TextId::ProcessNamed, {text(process.name), std::to_string(process.pid)}};
}

// "minicom (process 812)", or several joined by "and".
model::Message holdersNamed(const std::vector<Process>& holders) {
    model::Message named = processNamed(holders.front());
    for (auto holder = holders.begin() + 1; holder != holders.end(); ++holder) {
        named = {TextId::BothOf, {named, processNamed(*holder)}};
    }
    return named;
}

// Who holds the port: the program its lock file names, or else those /proc shows with it open.
std::vector<Process> portHolders(const QString& path, const SystemView& system) {
    if (const auto locker = system.lockHolder(path)) {
        return {*locker};
    }
    return system.processesUsing(path);
}

bool isModemManager(const Process& process) {
    return process.name == QStringLiteral("ModemManager");
}

// ModemManager matters for USB serial ports it was not told to leave alone.
bool modemManagerMayProbe(const QString& path, const SystemView& system) {
    return system.isUsbSerial(path) && !system.ignoredByModemManager(path) &&
           system.findProcess(QStringLiteral("ModemManager"));
}

bool looksLikeUsbSerial(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    return name.startsWith(QStringLiteral("ttyUSB")) || name.startsWith(QStringLiteral("ttyACM"));
}

// A cable adapter plugged in without a serial port, and why; or, when the missing device is
// a USB serial port, brltty's rules that would take such an adapter the moment it is plugged in.
std::vector<model::Message> missingPortAdvice(const QString& path, const SystemView& system) {
    std::vector<model::Message> advice;
    for (const PluggedAdapter& plugged : system.pluggedAdapters()) {
        if (plugged.hasSerialPort) {
            continue;
        }
        const std::string name = text(adapterName(plugged.adapter));
        advice.push_back(system.brlttyTakes(plugged.adapter)
                             ? model::Message(TextId::BrlttyTookAdapter, {name})
                             : model::Message(TextId::AdapterWithoutPort, {name}));
    }
    if (!advice.empty() || (!path.isEmpty() && !looksLikeUsbSerial(path))) {
        return advice;
    }
    const auto taken = std::find_if(kCableAdapters.begin(), kCableAdapters.end(),
                                    [&](const CableAdapter& a) { return system.brlttyTakes(a); });
    if (taken != kCableAdapters.end()) {
        advice.push_back({TextId::BrlttyRules, {text(adapterName(*taken))}});
    }
    return advice;
}

Diagnosis diagnoseBusy(const PortProbe& probe, const QString& path, const SystemView& system) {
    Diagnosis diagnosis{probe.reason, {}};
    const std::vector<Process> holders = portHolders(path, system);
    if (!holders.empty()) {
        diagnosis.reason = {TextId::PortInUseBy, {text(path), holdersNamed(holders)}};
    }
    const bool modemManagerHolds = std::any_of(holders.begin(), holders.end(), isModemManager);
    if (modemManagerHolds || (holders.empty() && modemManagerMayProbe(path, system))) {
        diagnosis.advice.push_back(model::Message(TextId::ModemManagerHoldsPort));
    }
    return diagnosis;
}

}  // namespace

Diagnosis diagnoseProbe(const PortProbe& probe, const QString& path, const SystemView& system) {
    switch (probe.problem) {
        case PortProbe::Problem::Busy:
            return diagnoseBusy(probe, path, system);
        case PortProbe::Problem::Missing:
            return {probe.reason, missingPortAdvice(path, system)};
        default:
            return {probe.reason, {}};
    }
}

std::vector<model::Message> diagnoseFailedRun(const QString& path, const SystemView& system) {
    if (!QFileInfo::exists(path)) {
        std::vector<model::Message> advice{{TextId::PortVanished, {text(path)}}};
        for (model::Message& more : missingPortAdvice(path, system)) {
            advice.push_back(std::move(more));
        }
        return advice;
    }
    if (modemManagerMayProbe(path, system)) {
        return {model::Message(TextId::ModemManagerDisturbs)};
    }
    return {};
}

std::vector<model::Message> diagnoseNoPorts(const SystemView& system) {
    return missingPortAdvice({}, system);
}

model::Message permissionAdvice(const QString& device, const Accounts& accounts) {
    // Serial devices are open to one group (dialout on Debian), which a user joins. The group
    // named is the device's own, unless only its owner may use it.
    constexpr mode_t kGroupReadWrite = S_IRGRP | S_IWGRP;
    struct stat status {};
    const QByteArray name = QFile::encodeName(device);
    if (::stat(name.constData(), &status) == 0 && status.st_gid != 0 &&
        (status.st_mode & kGroupReadWrite) == kGroupReadWrite) {
        if (const auto group = accounts.groupName(status.st_gid)) {
            const bool joinedSince =
                accounts.accountInGroup(status.st_gid) && !accounts.sessionHasGroup(status.st_gid);
            return {joinedSince ? TextId::GroupNotYetActive : TextId::JoinTheGroup, {*group}};
        }
    }
    return model::Message(TextId::OnlyTheOwner);
}

}  // namespace hm3300::port
