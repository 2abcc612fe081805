#include "app/files/print_commands.h"

#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QToolBar>
#include <QWidget>
#include <algorithm>

#include "app/dialogs/question_box.h"
#include "app/document/document.h"
#include "app/files/file_commands.h"
#include "app/language/pack_text.h"
#include "app/shell/command_host.h"
#include "app/shell/document_origin.h"
#include "app/shell/main_menu.h"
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
PrintCommands::PrintCommands(CommandHost& host, Document& document, const FileCommands& files,
                             const MainMenu& menu, QObject* parent)
    : QObject(parent),
      host_(host),
      document_(document),
      files_(files),
      menu_(menu),
      exportDialog_(
          saveFileDialog(menu.fileExportPdf, kPdfFilter, ReplaceQuestion::AskedByCommand)),
      printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    printer_->setPageLayout(print::sheetPageLayout(print::localPaper()));
}

PrintCommands::~PrintCommands() = default;

void PrintCommands::setFileDialog(FileNameDialog exportDialog) {
    replaceDialog(exportDialog_, std::move(exportDialog));
}

// Named as the status bar names what is being edited, with today's date.
std::string PrintCommands::channelSheet() const {
    return print::channelSheetHtml(
        document_.codeplug(), document_.pack(), document_.language(),
        print::sheetHeadingToday(host_.documentOrigin().text().toStdString()));
}

void PrintCommands::printSheet() {
    if (!host_.finishChannelEdit()) {
        return;
    }
    QPrintDialog dialog(printer_.get(), host_.dialogParent());
    dialog.setWindowTitle(withoutAccelerator(menu_.filePrint->text()));
    if (dialog.exec() == QDialog::Accepted) {
        print::paintSheet(channelSheet(), document_.language(), *printer_);
    }
}

void PrintCommands::previewSheet() {
    if (!host_.finishChannelEdit()) {
        return;
    }
    const std::string sheet = channelSheet();
    QWidget* parent = host_.dialogParent();
    QPrintPreviewDialog dialog(printer_.get(), parent);
    dialog.setObjectName(QStringLiteral("SheetPreview"));
    dialog.setWindowTitle(withoutAccelerator(menu_.filePrintPreview->text()));
    fitToScreen(dialog, *parent->screen());
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [this, &sheet](QPrinter* printer) {
        print::paintSheet(sheet, document_.language(), *printer);
    });
    dialog.exec();
}

void PrintCommands::exportPdf() {
    if (!host_.finishChannelEdit()) {
        return;
    }
    const QString path =
        chooseSaveName(host_.dialogParent(), host_.message(), document_.pack(), exportDialog_,
                       pdfBeside(files_.currentFile()), kPdfExtension);
    if (path.isEmpty()) {
        return;
    }
    const QByteArray pdf =
        print::sheetPdf(channelSheet(), document_.language(), print::localPaper());
    if (const auto error = file::replaceFile(places::localPath(path), pdf.toStdString())) {
        showWarningBox(host_.dialogParent(), document_.pack(),
                       messageText(*error, document_.pack()));
    }
}

}  // namespace hm3300::app
