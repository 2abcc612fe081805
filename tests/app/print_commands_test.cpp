// File → Print, Print preview and Export PDF from the main window.

#include <QFile>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QtTest>

#include "app/files/file_commands.h"
#include "app/files/print_commands.h"
#include "shell_fixture.h"
#include "support/processes.h"
#include "support/temporary_folder.h"

namespace hm3300::app::test {

namespace {

// Each test starts a fresh window in its own folder, switches it to English, and opens a copy of
// the sample as radio.p46, so export names are proposed beside that file.
class PrintCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        exportPath_.clear();
        proposed_.clear();
        folder_ = std::make_unique<AppFolder>();
        window_ = folder_->start();
        // The save dialog is replaced: it records the proposed path and returns exportPath_, so an
        // empty exportPath_ acts as a cancelled dialog and nothing is written.
        window_->printCommands().setFileDialog([this](QWidget*, const QString& proposed) {
            proposed_ = proposed;
            return exportPath_;
        });
        // Index 1 gives the English texts checked below; index 0 gives the Chinese ones.
        window_->menu().languages[1]->trigger();
        QFile::copy(QStringLiteral(HM3300_SOURCE_DIR "/samples/sample.p46"),
                    folder_->file(QStringLiteral("radio.p46")));
        // A result that tests false means the file opened.
        QVERIFY(
            !window_->fileCommands().openCodeplugFile(folder_->file(QStringLiteral("radio.p46"))));
    }

    void cleanup() {
        // The window is destroyed before the folder it was started in is removed.
        window_.reset();
        folder_.reset();
    }

    void theMenuItemsSpeakTheLanguage() {
        const MainMenu& menu = window_->menu();
        QCOMPARE(menu.filePrint->text(), QStringLiteral("&Print..."));
        QCOMPARE(menu.filePrint->shortcut(), QKeySequence(QKeySequence::Print));
        QCOMPARE(menu.filePrintPreview->text(), QStringLiteral("Print pre&view..."));
        QCOMPARE(menu.fileExportPdf->text(), QStringLiteral("Export P&DF..."));
        window_->menu().languages[0]->trigger();
        QCOMPARE(menu.filePrint->text(), QStringLiteral("打印(&P)..."));
        QCOMPARE(menu.filePrintPreview->text(), QStringLiteral("打印预览(&V)..."));
        QCOMPARE(menu.fileExportPdf->text(), QStringLiteral("导出PDF(&D)..."));
    }

    void thePreviewShowsTheSheetsPages() {
        int pages = 0;
        QString title;
        // ModalAnswer handles the next modal dialog: it reads the title and page count, then
        // rejects the preview so the trigger returns.
        const ModalAnswer answer([&](QWidget* dialog) {
            auto* preview = qobject_cast<QPrintPreviewDialog*>(dialog);
            QVERIFY(preview);
            title = preview->windowTitle();
            pages = preview->findChild<QPrintPreviewWidget*>()->pageCount();
            preview->reject();
        });
        window_->menu().filePrintPreview->trigger();
        QVERIFY(answer.answered());
        QCOMPARE(title, QStringLiteral("Print preview..."));
        QCOMPARE(pages, 1);
    }

    void printAsksForThePrinterAndCancelPrintsNothing() {
        QString title;
        const ModalAnswer answer([&](QWidget* dialog) {
            auto* print = qobject_cast<QPrintDialog*>(dialog);
            QVERIFY(print);
            title = print->windowTitle();
            print->reject();
        });
        window_->menu().filePrint->trigger();
        QVERIFY(answer.answered());
        QCOMPARE(title, QStringLiteral("Print..."));
    }

    // The sheet names the file, and holds every channel in the interface language.
    void exportPdfProposesANameBesideTheFileAndWritesTheSheet() {
        // With exportPath_ still empty, the name radio.pdf is proposed from radio.p46 and no file
        // appears.
        window_->menu().fileExportPdf->trigger();
        QCOMPARE(proposed_, folder_->file(QStringLiteral("radio.pdf")));
        QVERIFY(!QFile::exists(folder_->file(QStringLiteral("radio.pdf"))));

        // A name without an extension gets .pdf added, giving sheet.pdf.
        exportPath_ = folder_->file(QStringLiteral("sheet"));
        window_->menu().fileExportPdf->trigger();
        const QString pdf = folder_->file(QStringLiteral("sheet.pdf"));
        QVERIFY(folder_->read(QStringLiteral("sheet.pdf")).startsWith("%PDF-"));
        const testing::TemporaryFolder scratch;
        // pdftotext writes the text of the PDF to standard output ("-"), where each expected word
        // is searched for.
        const testing::CliResult text =
            testing::runTool("pdftotext", {pdf.toStdString(), "-"}, scratch);
        QCOMPARE(text.status, 0);
        for (const char* word : {"HM-3300D channel sheet", "radio.p46", "435.12500", "430.90000",
                                 "RPT-A", "VOX+1", "High", "Radio settings"}) {
            QVERIFY2(text.out.find(word) != std::string::npos, word);
        }
    }

    void exportPdfAsksBeforeReplacingAFile() {
        exportPath_ = folder_->file(QStringLiteral("sheet.pdf"));
        folder_->write(QStringLiteral("sheet.pdf"), "kept");
        {
            // Cancelling the one confirmation leaves the old content; pressing OK afterwards
            // replaces it with a PDF.
            const ModalAnswers answers({pressConfirmCancel});
            window_->printCommands().exportPdf();
            QCOMPARE(answers.dialogs().size(), 1);
        }
        QCOMPARE(folder_->read(QStringLiteral("sheet.pdf")), QByteArray("kept"));
        {
            const ModalAnswers answers({pressConfirmOk});
            window_->printCommands().exportPdf();
        }
        QVERIFY(folder_->read(QStringLiteral("sheet.pdf")).startsWith("%PDF-"));
    }

    void aFailedExportIsReported() {
        // The folder does not exist, so the write fails and the warning must name the file.
        exportPath_ = folder_->file(QStringLiteral("no-such-folder/sheet.pdf"));
        const QString text = warningShownBy([this] { window_->printCommands().exportPdf(); });
        QVERIFY2(text.contains(QStringLiteral("sheet.pdf")), qPrintable(text));
    }

private:
    std::unique_ptr<AppFolder> folder_;
    std::unique_ptr<MainWindow> window_;
    // The path the stub dialog returns, and below it the path it was last offered.
    QString exportPath_;
    QString proposed_;
};

}  // namespace

// Called by the test runner; returns qExec's result.
int runPrintCommandsTests(int argc, char** argv) {
    PrintCommandsTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace hm3300::app::test

#include "print_commands_test.moc"
