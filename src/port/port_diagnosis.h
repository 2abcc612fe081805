#pragma once
// Why a serial port fails, told to the person at the cable: beyond the operating system's
// answer, the causes that are common on Linux and what to do about each. The user is not in
// the device's group (or joined it after this session began); brltty, the braille display
// service, takes USB serial adapters as soon as they are plugged in; ModemManager probes
// every new serial port and sends modem commands into it; another program holds the port;
// the device vanished during a run.

#include <QString>
#include <vector>

#include "model/message.h"
#include "port/accounts.h"
#include "port/port_probe.h"
#include "port/system_view.h"

namespace hm3300::port {

struct Diagnosis {
    // The probe's reason, naming the program that holds the port when it is known.
    model::Message reason;
    // What else holds, each with what to do.
    std::vector<model::Message> advice;
};

// A port that failed its probe.
Diagnosis diagnoseProbe(const PortProbe& probe, const QString& path,
                        const SystemView& system = SystemView());

// A run that failed on `path` after the port had opened: the device that vanished, or
// ModemManager that may have spoken into the conversation. Nothing when neither holds.
std::vector<model::Message> diagnoseFailedRun(const QString& path,
                                              const SystemView& system = SystemView());

// No serial port at all: the cable adapters plugged in without one.
std::vector<model::Message> diagnoseNoPorts(const SystemView& system = SystemView());

// What to do about `device`, which this user may not open: join the device's group, or log
// in again when the account joined it after this session began.
model::Message permissionAdvice(const QString& device, const Accounts& accounts = SystemAccounts());

}  // namespace hm3300::port
