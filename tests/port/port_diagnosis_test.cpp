// The diagnosis of a failing serial port against a made-up /proc, /sys, udev database, udev
// rule folders, lock folder and group database.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <map>

#include "model/text_ids.h"
#include "port/port_diagnosis.h"
#include "words/message_text.h"

namespace hm3300::port {
namespace {

namespace TextId = model::TextId;

// A udev rules text that matches vendor and product 1a86/7523 in PRODUCT form; the tests below
// place it in the folders where rules files are looked for.
const std::string kBrlttyRule =
    "# Device: 1A86:7523\n"
    "ENV{PRODUCT}==\"1a86/7523/*\", ENV{BRLTTY_BRAILLE_DRIVER}=\"bm\", GOTO=\"brltty_usb_run\"\n";

// A root folder that stands in for "/": files and links are made below it.
class FakeSystem {
public:
    // The temporary root is removed together with the object.
    FakeSystem() { EXPECT_TRUE(root_.isValid()); }

    QString root() const { return root_.path(); }
    // Appends an absolute path to the root, so "/proc" becomes <root>/proc.
    QString path(const QString& absolute) const { return root_.path() + absolute; }
    // The diagnosis reads the tree through this view instead of the real "/".
    SystemView view() const { return SystemView(root_.path()); }

    // Creates missing parent folders first; a failed open stops only this helper, through ASSERT.
    void write(const QString& absolute, const std::string& content = {}) const {
        QDir().mkpath(QFileInfo(path(absolute)).path());
        QFile file(path(absolute));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content.data(), static_cast<qint64>(content.size()));
    }
    // The target is stored as given, so a relative target resolves from the link's own folder, as
    // links do in /sys.
    void link(const QString& absolute, const QString& target) const {
        QDir().mkpath(QFileInfo(path(absolute)).path());
        ASSERT_EQ(::symlink(target.toStdString().c_str(), path(absolute).toStdString().c_str()), 0);
    }
    // comm holds the program's name with a trailing newline, as /proc does.
    void process(int pid, const std::string& command) const {
        write(QStringLiteral("/proc/%1/comm").arg(pid), command + "\n");
    }
    // Descriptor 3 becomes a link to the device, which is how /proc shows an open file.
    void holds(int pid, const QString& device) const {
        link(QStringLiteral("/proc/%1/fd/3").arg(pid), device);
    }
    // USB device 1-<port> with the ids; `tty` names its serial port ("ttyUSB0"), or none.
    void usbDevice(int port, const std::string& vendor, const std::string& product,
                   const QString& tty = {}) const {
        // The device folder holds the ids. The interface folder 1-<port>:1.0 and the /sys/bus link
        // are made whether or not a port follows.
        const QString device = QStringLiteral("/sys/devices/pci0/usb1/1-%1").arg(port);
        write(device + QStringLiteral("/idVendor"), vendor + "\n");
        write(device + QStringLiteral("/idProduct"), product + "\n");
        QDir().mkpath(path(device + QStringLiteral("/1-%1:1.0").arg(port)));
        link(QStringLiteral("/sys/bus/usb/devices/1-%1").arg(port),
             QStringLiteral("../../../devices/pci0/usb1/1-%1").arg(port));
        if (tty.isEmpty()) {
            return;
        }
        // The tty's dev file holds 188:0, which the udev database file c188:0 matches in a later
        // test.
        const QString ttyFolder = device + QStringLiteral("/1-%1:1.0/%2/tty/%2").arg(port).arg(tty);
        write(ttyFolder + QStringLiteral("/dev"), "188:0\n");
        // Links lead from the tty back to its interface and from /sys/class/tty to the tty, so the
        // chain can be followed from either side.
        link(ttyFolder + QStringLiteral("/device"), QStringLiteral("../../../") + tty);
        link(QStringLiteral("/sys/class/tty/") + tty,
             QStringLiteral("../../devices/pci0/usb1/1-%1/1-%1:1.0/%2/tty/%2").arg(port).arg(tty));
    }

private:
    QTemporaryDir root_;
};

// Reduces messages to their ids, so that tests compare which advice came and not its words.
std::vector<int> ids(const std::vector<model::Message>& messages) {
    std::vector<int> found;
    for (const model::Message& message : messages) {
        found.push_back(message.id());
    }
    return found;
}

// Probes as a port check reports them; each carries the reason that the diagnosis may keep or
// replace.
const PortProbe kBusy{PortProbe::Problem::Busy, {TextId::PortLocked, {"/dev/ttyUSB0"}}};
const PortProbe kMissing{PortProbe::Problem::Missing, {TextId::PortMissing, {"/dev/ttyUSB0"}}};

TEST(PortDiagnosisTest, TheHolderOfABusyPortIsNamedFromItsLockFileOrFromProc) {
    const QString device = QStringLiteral("/dev/ttyUSB0");
    FakeSystem system;
    system.process(4242, "minicom");
    system.process(77, "gpsd");
    system.holds(77, device);
    // A lock file names the program that locked the port; a stale one names no one.
    system.write(QStringLiteral("/run/lock/LCK..ttyUSB0"), "      4242\n");
    system.write(QStringLiteral("/var/lock/LCK..ttyUSB0"), "999\nold\n");
    Diagnosis named = diagnoseProbe(kBusy, device, system.view());
    EXPECT_EQ(words::english(named.reason),
              "/dev/ttyUSB0 is in use by minicom (process 4242): close it and try again");
    // No advice is added for a holder other than ModemManager.
    EXPECT_TRUE(named.advice.empty());

    // Without a lock file, the processes /proc shows with the device open.
    QFile::remove(system.path(QStringLiteral("/run/lock/LCK..ttyUSB0")));
    // With only the stale lock left, both holders that /proc shows are named, joined with "and".
    system.process(78, "hm3300d-cli");
    system.holds(78, device);
    named = diagnoseProbe(kBusy, device, system.view());
    EXPECT_EQ(words::english(named.reason),
              "/dev/ttyUSB0 is in use by gpsd (process 77) and "
              "hm3300d-cli (process 78): close it and try again");

    // Nobody to name: the probe's own words stay.
    const FakeSystem empty;
    // When no holder is found, the reason is returned unchanged.
    EXPECT_EQ(diagnoseProbe(kBusy, device, empty.view()).reason, kBusy.reason);
}

TEST(PortDiagnosisTest, ModemManagerIsNamedWhereItMayHoldOrDisturbTheCable) {
    FakeSystem system;
    system.usbDevice(2, "1a86", "7523", QStringLiteral("ttyUSB0"));
    system.write(QStringLiteral("/dev/ttyUSB0"));
    // The device path lies under the root, so the fd link points at a file that exists there.
    const QString device = system.path(QStringLiteral("/dev/ttyUSB0"));
    system.process(812, "ModemManager");

    // Holding the port, by /proc or by guess when the holder cannot be seen.
    system.holds(812, device);
    Diagnosis holding = diagnoseProbe(kBusy, device, system.view());
    EXPECT_NE(words::english(holding.reason).find("ModemManager (process 812)"), std::string::npos);
    EXPECT_EQ(ids(holding.advice), std::vector{TextId::ModemManagerHoldsPort});
    // Even without the fd link, the running ModemManager alone still brings the same advice.
    QFile::remove(system.path(QStringLiteral("/proc/812/fd/3")));
    EXPECT_EQ(ids(diagnoseProbe(kBusy, device, system.view()).advice),
              std::vector{TextId::ModemManagerHoldsPort});
    // A run that failed on the open port.
    EXPECT_EQ(ids(diagnoseFailedRun(device, system.view())),
              std::vector{TextId::ModemManagerDisturbs});

    // Told by udev to leave the cable alone, it is no cause.
    system.write(QStringLiteral("/run/udev/data/c188:0"), "E:ID_MM_DEVICE_IGNORE=1\nG:uaccess\n");
    // The port's dev number 188:0 leads to this udev record, and its ignore flag removes both
    // pieces of advice.
    EXPECT_TRUE(diagnoseProbe(kBusy, device, system.view()).advice.empty());
    EXPECT_TRUE(diagnoseFailedRun(device, system.view()).empty());
}

TEST(PortDiagnosisTest, AnAdapterWithoutItsPortIsTracedToBrltty) {
    FakeSystem system;
    // An adapter with these ids but no tty below it.
    system.usbDevice(3, "1a86", "7523");
    system.write(QStringLiteral("/usr/lib/udev/rules.d/85-brltty.rules"), kBrlttyRule);
    const Diagnosis taken = diagnoseProbe(kMissing, QStringLiteral("/dev/ttyUSB0"), system.view());
    EXPECT_EQ(taken.reason, kMissing.reason);
    ASSERT_EQ(ids(taken.advice), std::vector{TextId::BrlttyTookAdapter});
    // The advice names the adapter's chip and the ids read from /sys.
    EXPECT_NE(words::english(taken.advice.front()).find("CH340 1a86:7523"), std::string::npos);

    // A file of the same name in /etc switches the package's rules off.
    system.write(QStringLiteral("/etc/udev/rules.d/85-brltty.rules"));
    // Once the package's rules are switched off, the adapter is reported only as lacking its port.
    EXPECT_EQ(ids(diagnoseProbe(kMissing, QStringLiteral("/dev/ttyUSB0"), system.view()).advice),
              std::vector{TextId::AdapterWithoutPort});
}

TEST(PortDiagnosisTest, BrlttysRulesAreNamedForAMissingUsbSerialPort) {
    FakeSystem system;
    system.write(QStringLiteral("/lib/udev/rules.d/85-brltty.rules"), kBrlttyRule);
    // An adapter that has its port is no cause.
    system.usbDevice(2, "10c4", "ea60", QStringLiteral("ttyUSB1"));
    const std::vector<model::Message> advice =
        diagnoseProbe(kMissing, QStringLiteral("/dev/ttyUSB0"), system.view()).advice;
    // The rule file names 1a86:7523, and the advice names that chip, although the only adapter
    // present has other ids.
    ASSERT_EQ(ids(advice), std::vector{TextId::BrlttyRules});
    EXPECT_NE(words::english(advice.front()).find("CH340"), std::string::npos);
    // A port path like /tmp/radio brings no advice from the same rules.
    EXPECT_TRUE(
        diagnoseProbe(kMissing, QStringLiteral("/tmp/radio"), system.view()).advice.empty());
    // With no ports at all, the same rule file is named.
    EXPECT_EQ(ids(diagnoseNoPorts(system.view())), std::vector{TextId::BrlttyRules});
    // Rules for other devices only.
    const FakeSystem other;
    other.write(QStringLiteral("/usr/lib/udev/rules.d/85-brltty.rules"),
                "ENV{PRODUCT}==\"1c71/c005/*\", GOTO=\"brltty_usb_run\"\n");
    // A rule file that matches no adapter named by the diagnosis gives no advice.
    EXPECT_TRUE(diagnoseNoPorts(other.view()).empty());
}

TEST(PortDiagnosisTest, ADeviceGoneDuringTheRunIsSaidToHaveVanished) {
    FakeSystem system;
    system.usbDevice(3, "067b", "2303");
    const std::vector<model::Message> advice =
        diagnoseFailedRun(system.path(QStringLiteral("/dev/ttyUSB0")), system.view());
    // The vanished port comes first, then the adapter left without one, named as PL2303 067b:2303.
    EXPECT_EQ(ids(advice), (std::vector{TextId::PortVanished, TextId::AdapterWithoutPort}));
    EXPECT_NE(words::english(advice.back()).find("PL2303 067b:2303"), std::string::npos);

    // withLines puts each piece of advice on its own line after the reason.
    const model::Message joined = model::withLines(model::Message("reason"), advice);
    EXPECT_EQ(words::english(joined),
              "reason\n" + words::english(advice.front()) + "\n" + words::english(advice.back()));
}

// The group database as a table: group id -> name, and the groups of the account and of this
// session.
class FakeAccounts : public Accounts {
public:
    // Maps a group id to its name; an id that is missing gives no name.
    std::map<gid_t, std::string> names;
    // The groups the account has in the database, set against the groups the running session
    // already holds.
    std::vector<gid_t> account;
    std::vector<gid_t> session;

    std::optional<std::string> groupName(gid_t group) const override {
        const auto found = names.find(group);
        return found == names.end() ? std::nullopt : std::optional(found->second);
    }
    bool sessionHasGroup(gid_t group) const override {
        return std::find(session.begin(), session.end(), group) != session.end();
    }
    bool accountInGroup(gid_t group) const override {
        return std::find(account.begin(), account.end(), group) != account.end();
    }
};

TEST(PortDiagnosisTest, PermissionAdviceKnowsAGroupJoinedAfterLogin) {
    QTemporaryDir folder;
    const QString device = folder.filePath(QStringLiteral("ttyUSB0"));
    QFile file(device);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // Root's group is never advised; root may give the file any other group.
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(device.toStdString().c_str(), static_cast<uid_t>(-1), 4242), 0);
    }
    struct stat status {};
    ASSERT_EQ(::stat(device.toStdString().c_str(), &status), 0);
    // The advice rests on the device file's group.
    const gid_t group = status.st_gid;
    if (group == 0) {
        GTEST_SKIP() << "the file's group is root's";
    }
    // The group may read and write, so joining the file's group would give access.
    ASSERT_EQ(::chmod(device.toStdString().c_str(), 0660), 0);

    FakeAccounts accounts;
    accounts.names[group] = "dialout";
    // The account is not in the group at all, so the advice is to join it by name.
    EXPECT_EQ(permissionAdvice(device, accounts),
              model::Message(TextId::JoinTheGroup, {"dialout"}));
    accounts.account.push_back(group);
    // The account is in the group but this session is not, so the group takes effect only after
    // logging in again.
    EXPECT_EQ(permissionAdvice(device, accounts),
              model::Message(TextId::GroupNotYetActive, {"dialout"}));
    EXPECT_NE(words::english(permissionAdvice(device, accounts)).find("log out and in again"),
              std::string::npos);

    ASSERT_EQ(::chmod(device.toStdString().c_str(), 0600), 0);
    // With no group access, joining a group cannot help, and only the owner is named.
    EXPECT_EQ(permissionAdvice(device, accounts), model::Message(TextId::OnlyTheOwner));
}

}  // namespace
}  // namespace hm3300::port
