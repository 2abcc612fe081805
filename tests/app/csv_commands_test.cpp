// File → Import CSV and Export CSV from the main window.

#include <QBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "app/dialogs/confirm_dialog.h"
#include "app/files/csv_commands.h"
#include "app/files/csv_import_report.h"
#include "csv/channel_csv.h"
#include "model/text_ids.h"
#include "shell_fixture.h"
#include "support/channel_texts.h"

namespace hm3300::app::test {

namespace {

using model::ChannelField;

// Each test gets a new folder and window from `init`, and `cleanup` removes both afterwards.
class CsvCommandsTest : public QObject {
    Q_OBJECT

private slots:
    // The paths are cleared first, so a file dialog returns an empty path unless the test sets
    // one. The lambdas read the members when the dialog is called, so a test may set `importPath_`
    // or `exportPath_` after `init`.
    void init() {
        importPath_.clear();
        exportPath_.clear();
        folder_ = std::make_unique<AppFolder>();
        window_ = folder_->start();
        window_->csvCommands().setFileDialogs(
            [this](QWidget*, const QString&) { return importPath_; },
            [this](QWidget*, const QString&) { return exportPath_; });
        window_->menu().languages[1]->trigger();
        // Band 1 at 400-470 MHz is active, with the 25 kHz step.
        model::Codeplug& codeplug = window_->document().codeplug();
        // Channel 1 is filled with defaults at 435.125 MHz with DTMF turned on. A second band
        // covering 136–174 MHz is then selected for Rx1.
        model::selectOrAddBand(codeplug.bands[model::BandListId::BAND_Rx], "400-470MHz");
        model::Channel& channel = codeplug.channels.row(1);
        setFieldFromText(channel, ChannelField::RxFreq, "435.12500");
        channel.fillNewChannelDefaults();
        setFieldFromText(channel, ChannelField::Dtmf, "ON");
        model::selectOrAddBand(codeplug.bands[model::BandListId::BAND_Rx1], "136-174MHz");
        // `markSaved` comes after the replace notice, so every test starts with an unmodified
        // document; `cancelOnTheReportImportsNothing` relies on this.
        window_->document().notifyReplaced();
        window_->document().markSaved();
    }

    void cleanup() {
        window_.reset();
        folder_.reset();
    }

    // The `&` marks the menu mnemonic letter.
    void theMenuItemsSpeakTheLanguage() {
        QCOMPARE(window_->menu().fileImportCsv->text(), QStringLiteral("&Import CSV..."));
        QCOMPARE(window_->menu().fileExportCsv->text(), QStringLiteral("Expor&t CSV..."));
    }

    // Band 2 receives 136-174 MHz: its rows are imported as band 1's are.
    void theReportListsTheRowsSkippedOrChangedAndImportImportsThemInOneStep() {
        importPath_ = writeCsv(
            "Location,Name,Frequency,Duplex,Offset,Mode\r\n"
            "1,ch1,435.5,+,5,NFM\r\n"
            "2,repeater1,436,,,FM\r\n"
            "3,am,437,,,AM\r\n"
            "4,Repeater2,147,,,FM\r\n");
        const QSignalSpy replaced(&window_->document(), &Document::replaced);
        QString counts;
        QStringList rows;
        // Besides reading the report, the handler checks that it can be resized and that the row
        // list is layout item 2 with stretch 1, so the list takes the extra height. It then
        // accepts the import.
        const ModalAnswers answers({[&](QWidget* dialog) {
            auto* report = qobject_cast<CsvImportReport*>(dialog);
            QVERIFY(report);
            counts = report->counts()->text();
            for (int i = 0; i < report->rows()->count(); ++i) {
                rows.append(report->rows()->item(i)->text());
            }
            QVERIFY(report->isSizeGripEnabled());
            QVERIFY(report->maximumSize() != report->minimumSize());
            QCOMPARE(report->layout()->itemAt(2)->widget(), report->rows());
            QCOMPARE(qobject_cast<QBoxLayout*>(report->layout())->stretch(2), 1);
            report->importButton()->click();
        }});
        window_->menu().fileImportCsv->trigger();

        QCOMPARE(answers.dialogs().size(), 1);
        QCOMPARE(counts, QStringLiteral("3 imported, 1 skipped"));
        QCOMPARE(rows, (QStringList{
                           QStringLiteral("line 3, location 2: Name \"repeater1\" is cut to "
                                          "\"REPEAT\", six characters"),
                           QStringLiteral("line 4, location 3: Mode \"AM\" cannot be "
                                          "represented: this radio has FM (wide) and NFM "
                                          "(narrow); the row is skipped"),
                           QStringLiteral("line 5, location 4: Name \"Repeater2\" is cut to "
                                          "\"REPEAT\", six characters"),
                           QStringLiteral("line 5, location 4: Name \"Repeater2\" becomes "
                                          "\"REPEAT\", the same name as on line 3"),
                       }));
        // The whole import arrives as a single replace. Channel 1's 435.5 with "+" and offset 5
        // gives 440.5 transmit. DTMF, which was set on in `init` and has no CSV column, is still
        // on.
        QCOMPARE(replaced.count(), 1);
        const model::ChannelTable& channels = window_->document().codeplug().channels;
        QCOMPARE(fieldTextOf(channels.row(1), ChannelField::TxFreq), "440.50000");
        QCOMPARE(fieldTextOf(channels.row(1), ChannelField::Bandwidth, englishWords()), "Narrow");
        QCOMPARE(fieldTextOf(channels.row(1), ChannelField::Dtmf, englishWords()), "ON");
        QCOMPARE(fieldTextOf(channels.row(2), ChannelField::Alias), "REPEAT");
        // The 147 MHz row is accepted because of the second band set up in `init`.
        QVERIFY(!channels.row(3).exists());
        QCOMPARE(fieldTextOf(channels.row(4), ChannelField::RxFreq), "147.00000");
    }

    // Cancelling the report leaves the codeplug equal to its copy and the document unmodified,
    // with no replace notice.
    void cancelOnTheReportImportsNothing() {
        importPath_ = writeCsv("Location,Frequency,Mode\r\n1,436,FM\r\n2,437,AM\r\n");
        const model::Codeplug before = window_->document().codeplug();
        const QSignalSpy replaced(&window_->document(), &Document::replaced);
        const ModalAnswers answers({[](QWidget* dialog) {
            auto* report = qobject_cast<CsvImportReport*>(dialog);
            QVERIFY(report);
            report->cancelButton()->click();
        }});
        window_->csvCommands().importCsv();
        QCOMPARE(answers.dialogs().size(), 1);
        QCOMPARE(replaced.count(), 0);
        QVERIFY(window_->document().codeplug() == before);
        QVERIFY(!window_->document().isModified());
    }

    // A list exported from another radio's programmer: locations beyond 128.
    void rowsOutsideOneTo128AreOfferedTheFreeChannels() {
        // Locations 200 and 300 are outside 1–128, so the question counts 2 rows.
        const QByteArray csv = "Location,Name,Frequency\r\n200,a,436\r\n5,b,437\r\n300,c,438\r\n";
        importPath_ = writeCsv(csv);
        {
            // Cancel on the question imports nothing at all, not even the in-range row for
            // location 5.
            const ModalAnswers answers({pressButton(QMessageBox::Cancel)});
            window_->csvCommands().importCsv();
            QCOMPARE(answers.dialogs().size(), 1);
            QVERIFY2(answers.dialogs().front().startsWith(
                         QStringLiteral("QMessageBox: Rows of the file name locations outside "
                                        "1-128 (2 in all)")),
                     qPrintable(answers.dialogs().front()));
            QVERIFY(!window_->document().codeplug().channels.row(5).exists());
        }
        {
            // Yes places all three rows, in file order, into the free channels after the occupied
            // channel 1: 200→2, 5→3 and 300→4. Location 5 itself stays empty. Names come out in
            // capitals.
            const ModalAnswers answers({pressButton(QMessageBox::Yes)});
            window_->csvCommands().importCsv();
            QCOMPARE(answers.dialogs().size(), 1);  // no report: every row was imported
            const model::ChannelTable& channels = window_->document().codeplug().channels;
            QCOMPARE(fieldTextOf(channels.row(1), ChannelField::RxFreq), "435.12500");
            QCOMPARE(fieldTextOf(channels.row(2), ChannelField::Alias), "A");
            QCOMPARE(fieldTextOf(channels.row(3), ChannelField::Alias), "B");
            QCOMPARE(fieldTextOf(channels.row(4), ChannelField::Alias), "C");
            QVERIFY(!channels.row(5).exists());
        }
        // Undo takes back the previous import, so the "No" case starts again from the `init`
        // state.
        window_->undo();
        {
            // No keeps in-range rows at their own location and skips the two outside it. The
            // report therefore shows 1 imported and 2 skipped, and two dialogs appear in all.
            const ModalAnswers answers({pressButton(QMessageBox::No), [](QWidget* dialog) {
                                            auto* report = qobject_cast<CsvImportReport*>(dialog);
                                            QVERIFY(report);
                                            QCOMPARE(report->counts()->text(),
                                                     QStringLiteral("1 imported, 2 skipped"));
                                            report->importButton()->click();
                                        }});
            window_->csvCommands().importCsv();
            QCOMPARE(answers.dialogs().size(), 2);
            const model::ChannelTable& channels = window_->document().codeplug().channels;
            QCOMPARE(fieldTextOf(channels.row(5), ChannelField::Alias), "B");
            QVERIFY(!channels.row(2).exists());
        }
    }

    void aCsvThatCannotBeReadIsReportedAndChangesNothing() {
        folder_->write(QStringLiteral("broken.csv"), "Location,Frequency\r\n1,\"435\r\n");
        importPath_ = folder_->file(QStringLiteral("broken.csv"));
        const model::Codeplug before = window_->document().codeplug();
        const QSignalSpy replaced(&window_->document(), &Document::replaced);
        const QString text = warningShownBy([this] { window_->csvCommands().importCsv(); });
        QVERIFY2(text.endsWith(QStringLiteral(
                     "broken.csv\": line 2, field 2: the quoted field is never closed")),
                 qPrintable(text));
        QCOMPARE(replaced.count(), 0);
        QVERIFY(window_->document().codeplug() == before);
    }

    // A name without an extension gets ".csv", and no file is written under the bare name. Channel
    // 1 is written with an empty name and a six-decimal frequency.
    void exportAddsTheExtensionAndAsksBeforeReplacing() {
        exportPath_ = folder_->file(QStringLiteral("channels"));
        window_->csvCommands().exportCsv();
        QVERIFY(folder_->read(QStringLiteral("channels.csv")).contains("\r\n1,,435.125000,"));
        QVERIFY(!QFile::exists(folder_->file(QStringLiteral("channels"))));

        // A file that already exists is only replaced after confirmation: Cancel leaves "kept" in
        // place, while OK overwrites it.
        folder_->write(QStringLiteral("channels.csv"), "kept");
        {
            const ModalAnswers answers({pressConfirmCancel});
            window_->csvCommands().exportCsv();
            QCOMPARE(answers.dialogs().size(), 1);
            QVERIFY2(answers.dialogs().front().contains(QStringLiteral("channels.csv")),
                     qPrintable(answers.dialogs().front()));
        }
        QCOMPARE(folder_->read(QStringLiteral("channels.csv")), QByteArray("kept"));
        {
            const ModalAnswers answers({pressConfirmOk});
            window_->csvCommands().exportCsv();
        }
        QVERIFY(folder_->read(QStringLiteral("channels.csv")).contains("\r\n1,,435.125000,"));

        // A name with an extension of its own keeps it.
        exportPath_ = folder_->file(QStringLiteral("list.txt"));
        window_->csvCommands().exportCsv();
        QVERIFY(QFile::exists(folder_->file(QStringLiteral("list.txt"))));
    }

    // With `exportPath_` still empty from `init`, the export writes no file. The menu export then
    // writes exactly what `exportChannelsCsv` gives for the current codeplug.
    void exportSavesTheChannelsAndCancelDoesNothing() {
        window_->csvCommands().exportCsv();
        QVERIFY(!QFile::exists(folder_->file(QStringLiteral("out.csv"))));

        exportPath_ = folder_->file(QStringLiteral("out.csv"));
        window_->menu().fileExportCsv->trigger();
        QCOMPARE(folder_->read(QStringLiteral("out.csv")).toStdString(),
                 csv::exportChannelsCsv(window_->document().codeplug()));
        QVERIFY(folder_->read(QStringLiteral("out.csv")).contains("\r\n1,,435.125000,"));
    }

    void aFailedExportIsReported() {
        // The folder does not exist, so writing fails, and the warning must name the file.
        exportPath_ = folder_->file(QStringLiteral("no-such-folder/out.csv"));
        const QString text = warningShownBy([this] { window_->csvCommands().exportCsv(); });
        QVERIFY2(text.contains(QStringLiteral("out.csv")), qPrintable(text));
    }

private:
    // "in.csv" in the test's folder, holding `content`; returns its path.
    QString writeCsv(const QByteArray& content) {
        folder_->write(QStringLiteral("in.csv"), content);
        return folder_->file(QStringLiteral("in.csv"));
    }

    // `cleanup` destroys the window before the folder it was started from.
    std::unique_ptr<AppFolder> folder_;
    std::unique_ptr<MainWindow> window_;
    QString importPath_;
    QString exportPath_;
};

}  // namespace

// Passes the command line to `qExec` and returns its result.
int runCsvCommandsTests(int argc, char** argv) {
    CsvCommandsTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace hm3300::app::test

#include "csv_commands_test.moc"
