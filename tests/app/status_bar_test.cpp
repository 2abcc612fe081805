// What the status bar tells: the codeplug being edited (a file, a radio read or a new one),
// how long a run took, and what the operator should know about myini.ini.

#include <QLabel>
#include <QStatusBar>
#include <QTime>
#include <QtTest>

#include "app/dialogs/confirm_dialog.h"
#include "app/dialogs/differences_dialog.h"
#include "app/files/file_commands.h"
#include "app/radio/programming_dialog.h"
#include "app/radio/radio_commands.h"
#include "app/shell/document_origin.h"
#include "file/codeplug_file.h"
#include "shell_fixture.h"
#include "support/environment.h"

namespace hm3300::app::test {

// Each test starts its own window on a fresh folder and reads the status bar or the
// document-origin label.
class StatusBarTest : public QObject {
    Q_OBJECT

private slots:
    void namesWhatIsBeingEdited() {
        const AppFolder folder;
        // A read is backed up: into the test's folder.
        const testing::ScopedVariable data("XDG_DATA_HOME", folder.file("data").toStdString());
        // The origin label starts as the new-codeplug text.
        auto window = folder.start();
        const DocumentOrigin* origin = &window->documentOrigin();
        QCOMPARE(origin->text(), QStringLiteral("新建的写频数据"));

        const QString radio = folder.file(QStringLiteral("radio.p46"));
        // Both calls are expected to return a false-like value on success, so the negation is part
        // of the check.
        QVERIFY(!file::saveCodeplug(radio.toStdString(), window->document().codeplug(),
                                    window->document().pack()));
        QVERIFY(!window->fileCommands().openCodeplugFile(radio));
        // After opening a file, the label shows its file name and the tooltip gives the full path.
        QCOMPARE(origin->text(), QStringLiteral("radio.p46"));
        QCOMPARE(origin->toolTip(), radio);
        // Messages come and go over the banner; the name stays.
        window->statusBar()->showMessage(QStringLiteral("a message"));
        QVERIFY(origin->isVisible());

        window->menu().languages[1]->trigger();  // English
        QCOMPARE(origin->text(), QStringLiteral("radio.p46"));
        // The clock is read before and after the emit, so a minute that turns over during the run
        // still matches one of the two.
        const QString before = QTime::currentTime().toString(QStringLiteral("HH:mm"));
        emit window->programmingDialog().runSucceeded(link::RunMode::Read, 7260, {});
        const QString after = QTime::currentTime().toString(QStringLiteral("HH:mm"));
        const QString read = QStringLiteral("read from %1 at ").arg(window->portPath());
        QVERIFY2(origin->text() == read + before || origin->text() == read + after,
                 qPrintable(origin->text()));
        // A read from the radio clears the current file, so a later save has no file to go to.
        QCOMPARE(window->fileCommands().currentFile(), QString());

        // A write leaves the name as it was.
        emit window->programmingDialog().runSucceeded(link::RunMode::Write, 22000, {});
        QVERIFY(origin->text().startsWith(read));

        window->message().perform(editor::PendingCommand::NewCodeplug);
        QCOMPARE(origin->text(), QStringLiteral("new codeplug"));
    }

    // The durations show the rounding: 7260 ms gives "7.3" and 400 ms gives "0.4". 9960 ms rounds
    // to ten and is shown as "10", and 22400 ms gives "22", so from ten seconds up only whole
    // seconds are shown.
    void theRunSummaryGivesTheRealDuration_data() {
        QTest::addColumn<qint64>("milliseconds");
        QTest::addColumn<QString>("said");
        QTest::newRow("a fast read") << qint64{7260} << QStringLiteral("7.3");
        QTest::newRow("under a second") << qint64{400} << QStringLiteral("0.4");
        QTest::newRow("rounds to ten") << qint64{9960} << QStringLiteral("10");
        QTest::newRow("a full read") << qint64{22400} << QStringLiteral("22");
    }

    void theRunSummaryGivesTheRealDuration() {
        QFETCH(qint64, milliseconds);
        QFETCH(QString, said);
        const AppFolder folder;
        auto window = folder.start();
        window->menu().languages[1]->trigger();  // English
        // A fresh codeplug has no channels, so the summary says 0.
        window->radioCommands().showRunSummary(link::RunMode::Write, milliseconds);
        QCOMPARE(window->statusBar()->currentMessage(),
                 QStringLiteral("Wrote 0 channels to %1 in %2 s").arg(window->portPath(), said));
    }

    // A write read back and found as written says so; a comparison counts its differences
    // and leaves the codeplug as it was, saved or not.
    void aVerifiedWriteAndAComparisonAreSaidAsSuch() {
        const AppFolder folder;
        auto window = folder.start();
        window->menu().languages[1]->trigger();  // English
        link::RunOutcome verified;
        verified.verified = true;
        // Setting verified in the outcome turns "Wrote" into "Wrote and verified"; 44000 ms is
        // shown as "44".
        emit window->programmingDialog().runSucceeded(link::RunMode::Write, 44000, verified);
        QCOMPARE(
            window->statusBar()->currentMessage(),
            QStringLiteral("Wrote and verified 0 channels to %1 in 44 s").arg(window->portPath()));

        // Changing squelch and finishing the step marks the document modified before the
        // comparison.
        window->document().codeplug().settings.setChoice(model::Option::Squelch, 1);
        window->document().finishStep();
        QString headline;
        // The answer must exist before the emit, because the comparison opens a modal dialog from
        // it. The answer reads the headline and closes the dialog.
        const ModalAnswer answer([&](QWidget* dialog) {
            headline = qobject_cast<DifferencesDialog*>(dialog)->headline()->text();
            dialog->close();
        });
        emit window->programmingDialog().runSucceeded(link::RunMode::Compare, 7300, {});
        QCOMPARE(headline, QStringLiteral("The radio holds what this codeplug would write."));
        QCOMPARE(window->statusBar()->currentMessage(),
                 QStringLiteral("Compared with the radio on %1 in 7.3 s; differences: 0")
                     .arg(window->portPath()));
        QVERIFY(window->isWindowModified());
    }

    void whatMyiniHoldsIsSaidAtStart() {
        const AppFolder folder;
        // The [list1_rx header lacks its closing bracket, and the count of 99999 appears in the
        // message. com=2, which comes before the damage, is still read.
        folder.write(QStringLiteral("myini.ini"),
                     "[open]\ncom=2\n[list1_rx\nlistcount=99999\ncombo0=400-470MHz\n");
        auto window = folder.start();
        QCOMPARE(window->portNumber(), 2);
        const QString said = window->statusBar()->currentMessage();
        QVERIFY2(said.contains(folder.file(QStringLiteral("myini.ini.damaged"))) &&
                     said.contains(QStringLiteral("99999")),
                 qPrintable(said));
        window->close();
        // Closing wrote a good file; no complaint about the folder.
        QCOMPARE(folder.read(QStringLiteral("myini.ini.damaged")).left(6), QByteArray("[open]"));
        // The rewritten myini.ini stores a list count of 1.
        const QByteArray written = folder.read(QStringLiteral("myini.ini"));
        QVERIFY(written.contains("listcount=1"));
    }

    // Beside a program whose folder can be written, a read-only myini.ini is the one read;
    // closing leaves it as it was.
    void aReadOnlyMyiniIsReadAndLeftAsItWas() {
        // readOnlyFilesHold is false for root, who writes the file anyway, so the test is skipped
        // then.
        if (!readOnlyFilesHold()) {
            QSKIP("root writes a read-only file");
        }
        const AppFolder folder;
        const QByteArray stored = "[open]\ncom=3\nskin=2\n";
        folder.writeReadOnly(QStringLiteral("myini.ini"), stored);
        auto window = folder.start();
        // The program's own folder stays the settings folder even though its myini.ini is
        // read-only. The status bar mentions 只读.
        QCOMPARE(window->settingsFolder(), folder.path());
        QCOMPARE(window->portNumber(), 3);
        QCOMPARE(window->skin(), 2);
        QVERIFY(window->statusBar()->currentMessage().contains(QStringLiteral("只读")));
        // A port change before closing gives the window something new to save, yet the file's
        // bytes must stay exactly as stored.
        window->applyPortChoice(1);
        window->close();
        QCOMPARE(folder.read(QStringLiteral("myini.ini")), stored);
    }
};

// Runs StatusBarTest with the program's arguments, in the same way as runStartupTests.
int runStatusBarTests(int argc, char** argv) {
    StatusBarTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace hm3300::app::test

#include "status_bar_test.moc"
