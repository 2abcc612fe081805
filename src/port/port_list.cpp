/*
 * Lists the serial ports Qt reports, each probed for access and, when the probe fails, diagnosed
 * so that its reason names any holder and its advice says what to do. availablePorts sorts them by
 * device name, comparing numbers as numbers; describePort matches a path to a listed port by
 * canonical path and otherwise describes it without system details.
 */
#include "port/port_list.h"

#include <QCollator>
#include <QFileInfo>
#include <QSerialPortInfo>
#include <algorithm>

#include "model/text_ids.h"
#include "port/port_diagnosis.h"

namespace hm3300::port {

namespace {

QString hex4(quint16 value) {
    // Pads to four lowercase hexadecimal digits: 0x10c4 gives "10c4", 0x403 gives "0403".
    return QStringLiteral("%1").arg(value, 4, 16, QLatin1Char('0'));
}

PortDescription describe(const QSerialPortInfo& info, const QString& device) {
    PortDescription port{
        device, info.description().toStdString(), info.manufacturer(), {}, probePort(device), {}};
    // A failed probe's reason is replaced by the diagnosis's, which may name the program holding
    // the port.
    if (!port.access) {
        Diagnosis diagnosis = diagnoseProbe(port.access, device);
        port.access.reason = std::move(diagnosis.reason);
        port.advice = std::move(diagnosis.advice);
    }
    if (info.hasVendorIdentifier() && info.hasProductIdentifier()) {
        port.usbId =
            hex4(info.vendorIdentifier()) + QLatin1Char(':') + hex4(info.productIdentifier());
    }
    return port;
}

}  // namespace

std::vector<PortDescription> availablePorts() {
    std::vector<PortDescription> ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        ports.push_back(describe(info, info.systemLocation()));
    }
    // ttyS2 before ttyS10.
    QCollator collator;
    collator.setNumericMode(true);
    std::sort(ports.begin(), ports.end(),
              [&collator](const PortDescription& left, const PortDescription& right) {
                  return collator.compare(left.device, right.device) < 0;
              });
    return ports;
}

PortDescription describePort(const QString& path) {
    const QString device = QFileInfo(path).canonicalFilePath();
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        // An empty canonical path means the path leads to nothing, so no listed port matches; a
        // match is described under the path as given, not the resolved one.
        if (!device.isEmpty() && info.systemLocation() == device) {
            return describe(info, path);
        }
    }
    PortDescription port = describe(QSerialPortInfo(), path);
    if (device.startsWith(QStringLiteral("/dev/pts/"))) {
        port.description = model::Message(model::TextId::PseudoTerminal);
    }
    return port;
}

}  // namespace hm3300::port
