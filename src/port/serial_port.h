#pragma once
// The radio link's serial port: a QSerialPort opened by device path at 9600 baud, 8 data
// bits, no parity, one stop bit, no flow control. Every chunk it receives goes to the
// link's receive step, which runs while the link waits.

#include <QSerialPort>
#include <QString>
#include <memory>
#include <mutex>
#include <string>

#include "link/radio_session.h"
#include "link/serial_link.h"

namespace hm3300::port {

class DeviceClaim;

// Opened by the device `path` resolves to, which it claims from the first opening until it
// goes (port/device_claim.h), through the port resets of every run.
class SerialPort : public link::Port {
public:
    explicit SerialPort(const QString& path);
    ~SerialPort() override;

    void attach(link::SerialLink& link) override { link_ = &link; }
    bool setOpen(bool open) override;
    void write(std::span<const std::uint8_t> bytes) override;
    std::vector<std::uint8_t> takeUndelivered() override;
    std::string problem() const override;

private:
    void receive();

    QString device_;
    QSerialPort serial_;
    std::unique_ptr<DeviceClaim> claim_;
    std::string claimProblem_;  // why the device could not be claimed
    link::SerialLink* link_ = nullptr;
};

// The serial devices of this machine: probePort and SerialPort. Sessions on threads of their
// own may share it.
class SerialPortProvider : public link::PortProvider {
public:
    // The probe's reason with the causes found around the port (port_diagnosis.h).
    model::Message probe(const std::string& path) override;
    std::vector<model::Message> adviceAfterFailure(const std::string& path) override;
    std::unique_ptr<link::Port> create(const std::string& path) override;

private:
    static std::mutex& diagnosisMutex();
};

}  // namespace hm3300::port
