// SIGTERM to the window during a write, as a desktop logout sends it: the exchange in
// progress ends, the end command goes out, the window closes without asking, and the changes
// that were not saved are offered at the next start.

#include <signal.h>
#include <unistd.h>

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "app/files/file_commands.h"
#include "app/radio/programming_dialog.h"
#include "app/radio/radio_commands.h"
#include "app/shell/termination_signals.h"
#include "shell_fixture.h"
#include "support/channel_texts.h"
#include "support/environment.h"
#include "support/virtual_radio.h"

namespace hm3300::app::test {

namespace {

// The frame the virtual radio logs for the end command. The log is read up to it and must hold it
// exactly once.
const std::string kEndFrame = "64016F0A";

// Counts the logged lines that begin with prefix.
long countStartingWith(const std::vector<std::string>& lines, const std::string& prefix) {
    return std::count_if(lines.begin(), lines.end(),
                         [&](const std::string& line) { return line.starts_with(prefix); });
}

}  // namespace

class TerminationTest : public QObject {
    Q_OBJECT

private slots:
    void sigtermDuringAWriteSendsTheEndCommandAndKeepsTheChanges() {
        const testing::TemporaryFolder radioFolder;
        const testing::VirtualRadio radio(radioFolder);
        // An empty port means the virtual radio did not come up, and the test cannot run.
        QVERIFY(!radio.port().empty());
        const AppFolder folder;
        // The cache is pointed into the test folder, so the kept copy cache/hm3300d/unsaved.p46 is
        // written there and can be checked at both starts.
        const testing::ScopedVariable cache("XDG_CACHE_HOME",
                                            folder.file(QStringLiteral("cache")).toStdString());
        const QString port = QString::fromStdString(radio.port());
        // Without this, the window closing on the signal would quit the test application before
        // the second start. It is set back at the end.
        QGuiApplication::setQuitOnLastWindowClosed(false);

        auto window = folder.start(port);
        // openCodeplugFile returns nothing truthy on success, so the negated check requires the
        // sample to open.
        QVERIFY(!window->fileCommands().openCodeplugFile(
            QStringLiteral(HM3300_SOURCE_DIR "/samples/sample.p46")));
        setFieldFromText(window->document().codeplug().channels.row(1), model::ChannelField::Alias,
                         "KEPT");
        window->document().finishStep();
        QVERIFY(window->document().isModified());

        // The signal reaches the window only through this connection to endBySignal.
        const TerminationSignals terminationSignals;
        connect(&terminationSignals, &TerminationSignals::received, window.get(),
                &MainWindow::endBySignal);
        ProgrammingDialog& dialog = window->programmingDialog();
        const ModalAnswer start(
            [&dialog](QWidget*) {
                // SIGTERM is raised 2 s after Start is clicked, so it arrives while the write
                // exchange is still running.
                QTimer::singleShot(2000, [] { ::kill(::getpid(), SIGTERM); });
                dialog.startButton()->click();
            },
            &dialog);
        window->radioCommands().writeToRadio();
        // The window must close by itself, without any question being answered.
        QTRY_VERIFY(!window->isVisible());
        QVERIFY(!dialog.isVisible());

        const auto log = radio.logThrough(kEndFrame);
        QCOMPARE(countStartingWith(log, kEndFrame), 1L);
        // A log of more than 10 lines shows the write had begun. One of fewer than 200 shows it
        // did not run to the end before the end frame went out.
        QVERIFY2(log.size() > 10 && log.size() < 200, "stopped in the middle of the write");
        QVERIFY(QFile::exists(folder.file(QStringLiteral("cache/hm3300d/unsaved.p46"))));
        // The first window is destroyed before the second start from the same folder.
        window.reset();

        // The next start offers the kept changes; opened, they are changes still to save.
        const ModalAnswers answers({pressButton(QMessageBox::Open)});
        auto next = folder.start(port);
        // The second start asks once, answered with Open, about the kept changes.
        QTRY_COMPARE(answers.dialogs().size(), 1);
        QVERIFY2(answers.dialogs().front().contains(QStringLiteral("已为您保留")),
                 qPrintable(answers.dialogs().front()));
        QCOMPARE(
            fieldTextOf(next->document().codeplug().channels.row(1), model::ChannelField::Alias),
            std::string("KEPT"));
        // The restored codeplug counts as modified and has no current file, so it is still to be
        // saved. Its copy in the cache is removed once it is taken.
        QVERIFY(next->document().isModified());
        QCOMPARE(next->fileCommands().currentFile(), QString());
        QVERIFY(!QFile::exists(folder.file(QStringLiteral("cache/hm3300d/unsaved.p46"))));
        QGuiApplication::setQuitOnLastWindowClosed(true);
    }
};

int runTerminationTests(int argc, char** argv) {
    TerminationTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace hm3300::app::test

#include "termination_test.moc"
