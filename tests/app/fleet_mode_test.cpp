// The programming dialog's fleet mode over the fake radio, whose waits pass on a virtual
// clock: radios one after another with the own ID advancing, and the programming log's window.

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "app/files/file_commands.h"
#include "app/radio/fleet_panel.h"
#include "app/radio/programming_dialog.h"
#include "app/radio/programming_log_dialog.h"
#include "app/widgets/filtered_line_edit.h"
#include "codec/image_codec.h"
#include "fake_radio.h"
#include "fleet/radio_identity.h"
#include "logbook/programming_log.h"
#include "shell_fixture.h"
#include "support/environment.h"
#include "support/temporary_folder.h"
#include "widget_test_main.h"

namespace hm3300::app::test {

namespace {

using link::testing::FakeRadio;

// What the fake radio's memory gives its own ID and PTT ID code.
std::pair<std::string, std::string> idsIn(const FakeRadio& radio) {
    const model::Codeplug held = codec::decode(codec::MemoryImage(radio.memory), {});
    return {fleet::ownIdOf(held), held.settings.text(model::Option::BOT)};
}

// The window in English with a programming dialog of its own on the fake radio, prepared for
// a write, the programming log in a folder of the test's.
struct FleetBench {
    // The body runs after every member is built, so this switch to English also relabels the
    // dialog, whose texts are then compared in English.
    FleetBench() { window->menu().languages[1]->trigger(); }
    // Prepares the write: after the document has been opened.
    bool prepare() {
        // The port name given here is the one the programming log records for each radio, as the
        // last test's log check shows.
        const bool prepared = dialog.prepare(link::RunMode::Write, {"/dev/ttyFAKE", false}).ok();
        dialog.startButton()->setText(QStringLiteral("Write"));
        return prepared;
    }

    // Members are built in declaration order, so XDG_DATA_HOME already points into this folder
    // when the window starts and when ProgrammingLog() later reads the log.
    const testing::TemporaryFolder data;
    const testing::ScopedVariable dataHome{"XDG_DATA_HOME", data.path().string()};
    const AppFolder folder;
    std::unique_ptr<MainWindow> window = folder.start();
    FakeRadio radio;
    // Made before the language is chosen, as the window's own is.
    ProgrammingDialog dialog{*window, window->document(),
                             std::make_unique<link::testing::FakePorts>(radio),
                             std::make_unique<link::testing::FakeWaiter>(radio)};
    // A reference into the dialog's own panel; it is declared after the dialog, so the dialog
    // already exists when it is bound.
    FleetPanel& fleet = *dialog.fleetPanel();
};

}  // namespace

class FleetModeTest : public QObject {
    Q_OBJECT

private slots:
    void radiosOneAfterAnotherGetTheAdvancingOwnIdAndTheDocumentKeepsItsOwn() {
        FleetBench bench;
        // std::tie binds references, so these names are the bench's own members, and window is the
        // unique_ptr itself.
        auto [window, radio, dialog, fleet] =
            std::tie(bench.window, bench.radio, bench.dialog, bench.fleet);
        // openCodeplugFile signals success with a false value, so the negation checks that the
        // sample opened.
        QVERIFY(!window->fileCommands().openCodeplugFile(
            QStringLiteral(HM3300_SOURCE_DIR "/samples/sample.p46")));
        // A snapshot kept so the check at the end can show that the fleet IDs went to the radios,
        // not into the document's settings.
        const model::Codeplug before = window->document().codeplug();
        QVERIFY(bench.prepare());
        QVERIFY(!fleet.isHidden());
        // The next-ID field stays disabled until the several-radios mode is chosen.
        QVERIFY(!fleet.nextOwnId()->isEnabled());

        fleet.severalRadios()->click();
        fleet.nextOwnId()->clear();
        QTest::keyClicks(fleet.nextOwnId(), QStringLiteral("10a01"));
        // The letter typed is dropped, so "10a01" becomes 1001: the field takes digits only.
        QCOMPARE(fleet.nextOwnId()->text(), QStringLiteral("1001"));
        // With this on, the PTT ID code written follows the own ID, so both values read back from
        // the radio below are 1001.
        fleet.pttIdFollows()->click();
        QCOMPARE(fleet.countText(), QStringLiteral("Radios programmed: 0, failed: 0"));

        // One click runs the whole write on the fake radio; its waits pass on the virtual clock,
        // so the results can be checked at once. A success counts the radio and advances the ID
        // from 1001 to 1002.
        dialog.startButton()->click();
        QCOMPARE(idsIn(radio), std::make_pair(std::string("1001"), std::string("1001")));
        QCOMPARE(fleet.countText(), QStringLiteral("Radios programmed: 1, failed: 0"));
        QCOMPARE(fleet.nextOwnId()->text(), QStringLiteral("1002"));
        QCOMPARE(fleet.promptText(), QStringLiteral("Connect the next radio and press Write."));

        // The second radio, fresh from the factory, on the same cable.
        radio.memory = FakeRadio().memory;
        dialog.startButton()->click();
        QCOMPARE(idsIn(radio), std::make_pair(std::string("1002"), std::string("1002")));
        QCOMPARE(fleet.countText(), QStringLiteral("Radios programmed: 2, failed: 0"));
        QCOMPARE(fleet.nextOwnId()->text(), QStringLiteral("1003"));

        // A third radio that does not answer keeps its own ID for another try.
        radio.answerAlways("02054B6F707261", "");
        // The failure raises one modal message, which this confirms with OK; the count check below
        // proves exactly one appeared.
        const ModalAnswers answers({pressConfirmOk});
        dialog.startButton()->click();
        QCOMPARE(answers.dialogs().size(), 1);
        QCOMPARE(fleet.countText(), QStringLiteral("Radios programmed: 2, failed: 1"));
        // A failed radio does not use up its ID: 1003 stays for the retry.
        QCOMPARE(fleet.nextOwnId()->text(), QStringLiteral("1003"));
        QVERIFY2(fleet.promptText().startsWith(
                     QStringLiteral("The radio with own ID 1003 was not programmed.")),
                 qPrintable(fleet.promptText()));

        QCOMPARE(window->document().codeplug().settings, before.settings);
        const logbook::LogContents log = logbook::ProgrammingLog().read();
        // The log holds one record per radio, failures included, with the newest first: 1003
        // failed, then 1002 and 1001 done.
        QCOMPARE(log.newestFirst.size(), std::size_t{3});
        QCOMPARE(log.newestFirst[0].ownId, std::string("1003"));
        QCOMPARE(log.newestFirst[0].result, std::string("failed"));
        QCOMPARE(log.newestFirst[1].ownId, std::string("1002"));
        QCOMPARE(log.newestFirst[1].result, std::string("done"));
        QCOMPARE(log.newestFirst[2].ownId, std::string("1001"));
        QCOMPARE(log.newestFirst[2].port, std::string("/dev/ttyFAKE"));
        QCOMPARE(log.newestFirst[2].codeplugFile,
                 std::string(HM3300_SOURCE_DIR "/samples/sample.p46"));
        dialog.close();
    }

    // The last own ID of its digits: the field empties and the next radio waits for an ID.
    void theLastOwnIdOfItsDigitsAsksForTheNext() {
        FleetBench bench;
        auto [window, radio, dialog, fleet] =
            std::tie(bench.window, bench.radio, bench.dialog, bench.fleet);
        QVERIFY(bench.prepare());
        fleet.severalRadios()->click();
        fleet.nextOwnId()->setText(QStringLiteral("99"));
        dialog.startButton()->click();
        // A two-digit ID of 99 is still written, but it has no two-digit successor, so the field
        // is emptied rather than advanced.
        QCOMPARE(idsIn(radio).first, std::string("99"));
        QCOMPARE(fleet.nextOwnId()->text(), QString());
        QCOMPARE(fleet.promptText(), QStringLiteral("99 was the last own ID of 2 digits. Enter "
                                                    "the own ID of the next radio."));
        // With no ID entered, pressing Write again sends no frame to the radio and only asks for
        // an ID.
        const std::size_t frames = radio.frames().size();
        dialog.startButton()->click();
        QCOMPARE(radio.frames().size(), frames);
        QCOMPARE(fleet.promptText(), QStringLiteral("Enter the own ID of the next radio."));
        dialog.close();
    }

    void theProgrammingLogShowsTheNewestRecordFirstInTheWindowsLanguage() {
        const testing::TemporaryFolder data;
        const testing::ScopedVariable dataHome("XDG_DATA_HOME", data.path().string());
        const AppFolder folder;
        auto window = folder.start();

        QString note;
        const ModalAnswer empty([&](QWidget* dialog) {
            note = window->programmingLogDialog()->note()->text();
            dialog->close();
        });
        window->menu().programmingLog->trigger();
        QCOMPARE(note, QStringLiteral("尚未读写过任何电台。"));

        logbook::LogRecord record;
        record.operation = "write";
        record.result = "failed";
        record.ownId = "1001";
        QVERIFY(logbook::ProgrammingLog().append(record).empty());
        record.operation = "read";
        record.result = "recalled";
        record.ownId = "1002";
        QVERIFY(logbook::ProgrammingLog().append(record).empty());
        window->menu().languages[1]->trigger();
        QStringList firstRow;
        QStringList secondRow;
        const ModalAnswer shown([&](QWidget* dialog) {
            const QTableWidget* table = window->programmingLogDialog()->table();
            for (int column : {2, 3, 4}) {
                firstRow << table->item(0, column)->text();
                secondRow << table->item(1, column)->text();
            }
            dialog->close();
        });
        window->menu().programmingLog->trigger();
        QCOMPARE(firstRow, (QStringList{"read", "1002", "recalled"}));
        QCOMPARE(secondRow, (QStringList{"write", "1001", "failed"}));
    }
};

int runFleetModeTests(int argc, char** argv) {
    FleetModeTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace hm3300::app::test

int main(int argc, char** argv) {
    return hm3300::app::test::runSuites(argc, argv, {hm3300::app::test::runFleetModeTests});
}

#include "fleet_mode_test.moc"
