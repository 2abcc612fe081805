// MainWindow: File → Print, Print preview and Export PDF, the channel sheet of the codeplug
// in the interface language (print/channel_sheet.h).

#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QToolBar>
#include <algorithm>

#include "app/document_origin.h"
#include "app/main_window.h"
#include "app/pack_text.h"
#include "file/file_io.h"
#include "places/local_path.h"
#include "print/channel_sheet.h"
#include "print/sheet_pdf.h"

namespace hm3300::app {

namespace {

const QString kPdfFilter = QStringLiteral("PDF (*.pdf)");
const QString kPdfExtension = QStringLiteral(".pdf");

// "radio.p46" proposes "radio.pdf" beside it; a codeplug of no file proposes nothing.
QString pdfBeside(const QString& file) {
    if (file.isEmpty()) {
        return {};
    }
    const QFileInfo info(file);
    return info.dir().filePath(info.completeBaseName() + kPdfExtension);
}

// Wide enough for the whole tool bar and most of the screen's height, so that a page shows
// at a size that can be read.
void fitToScreen(QPrintPreviewDialog& dialog, const QScreen& screen) {
    const QRect available = screen.availableGeometry();
    const int toolBarWidth = dialog.findChild<QToolBar*>()->sizeHint().width();
    const int height = available.height() * 9 / 10;
    dialog.resize(std::min(available.width(), std::max(toolBarWidth + 24, height * 3 / 4)), height);
}

}  // namespace

// The program asks before replacing a file itself, once the extension is known. The printer
// is kept, so that the printer and paper chosen once are offered again.
void MainWindow::createPrintCommands() {
    exportPdfDialog_ =
        saveFileDialog(menu_.fileExportPdf, kPdfFilter, ReplaceQuestion::AskedByCommand);
    printer_ = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer_->setPageLayout(print::sheetPageLayout(print::localPaper()));
}

void MainWindow::setPdfFileDialog(FileNameDialog exportDialog) {
    replaceDialog(exportPdfDialog_, std::move(exportDialog));
}

// Named as the status bar names what is being edited, with today's date.
std::string MainWindow::channelSheet() const {
    return print::channelSheetHtml(document_.codeplug(), document_.pack(), document_.language(),
                                   print::sheetHeadingToday(origin_->text().toStdString()));
}

void MainWindow::printSheet() {
    if (!commitChannelEdit()) {
        return;
    }
    QPrintDialog dialog(printer_.get(), this);
    dialog.setWindowTitle(withoutAccelerator(menu_.filePrint->text()));
    if (dialog.exec() == QDialog::Accepted) {
        print::paintSheet(channelSheet(), document_.language(), *printer_);
    }
}

void MainWindow::previewSheet() {
    if (!commitChannelEdit()) {
        return;
    }
    const std::string sheet = channelSheet();
    QPrintPreviewDialog dialog(printer_.get(), this);
    dialog.setObjectName(QStringLiteral("SheetPreview"));
    dialog.setWindowTitle(withoutAccelerator(menu_.filePrintPreview->text()));
    fitToScreen(dialog, *screen());
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [this, &sheet](QPrinter* printer) {
        print::paintSheet(sheet, document_.language(), *printer);
    });
    dialog.exec();
}

void MainWindow::exportPdf() {
    if (!commitChannelEdit()) {
        return;
    }
    const QString path = chooseSaveName(exportPdfDialog_, pdfBeside(currentFile()), kPdfExtension);
    if (path.isEmpty()) {
        return;
    }
    const QByteArray pdf =
        print::sheetPdf(channelSheet(), document_.language(), print::localPaper());
    if (const auto error = file::replaceFile(places::localPath(path), pdf.toStdString())) {
        showWarning(*error);
    }
}

}  // namespace hm3300::app
