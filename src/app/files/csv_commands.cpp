#include "app/files/csv_commands.h"

#include "app/dialogs/question_box.h"
#include "app/document/document.h"
#include "app/files/csv_import_report.h"
#include "app/language/pack_text.h"
#include "app/shell/command_host.h"
#include "app/shell/main_menu.h"
#include "csv/channel_csv.h"
#include "file/file_io.h"
#include "model/quoted_text.h"
#include "model/text_ids.h"
#include "places/local_path.h"
#include "words/language_pack.h"

namespace hm3300::app {

namespace {

const QString kCsvExtension = QStringLiteral(".csv");

// The dialogs' filter of CSV files reads the same in every language.
QString csvFilter() {
    return packText(words::LanguagePack::builtin(), model::TextId::CsvFilter);
}

// Rows whose Location is no channel 1-128 are typical of the lists other radios' programmers
// export: the operator may have them put into the free channels instead.
QMessageBox::StandardButton askToRenumber(QWidget* parent, const words::LanguagePack& pack,
                                          int rows) {
    return askQuestion(parent, pack, packText(pack, model::TextId::RenumberOffer).arg(rows),
                       {QMessageBox::Yes, model::TextId::RenumberRows},
                       {QMessageBox::No, model::TextId::KeepLocations});
}

}  // namespace

// The program asks before replacing a file itself, once the extension is known.
CsvCommands::CsvCommands(CommandHost& host, Document& document, const MainMenu& menu,
                         QObject* parent)
    : QObject(parent),
      host_(host),
      document_(document),
      importDialog_(openFileDialog(menu.fileImportCsv, csvFilter())),
      exportDialog_(
          saveFileDialog(menu.fileExportCsv, csvFilter(), ReplaceQuestion::AskedByCommand)) {}

void CsvCommands::setFileDialogs(FileNameDialog importDialog, FileNameDialog exportDialog) {
    replaceDialog(importDialog_, std::move(importDialog));
    replaceDialog(exportDialog_, std::move(exportDialog));
}

// The rows are imported into a copy, which replaces the document in one step once the
// operator has seen what the import skips and changes.
void CsvCommands::importCsv() {
    if (!host_.finishChannelEdit()) {
        return;
    }
    QWidget* parent = host_.dialogParent();
    const QString path = importDialog_(parent, {});
    if (path.isEmpty()) {
        return;
    }
    const std::string localPath = places::localPath(path);
    std::string bytes;
    if (const auto error = file::readWholeFile(localPath, csv::kMaxChannelCsvSize, bytes)) {
        showWarning(*error);
        return;
    }
    model::Codeplug imported;
    csv::CsvImport result;
    const auto import = [&](csv::Placement placement) {
        imported = document_.codeplug();
        result = {};
        const auto error = csv::importChannelsCsv(bytes, imported, result, placement);
        if (error) {
            showWarning(
                {model::TextId::AboutThing, {model::quotedText(localPath), error->message}});
        }
        return !error;
    };
    if (!import(csv::Placement::AtLocations)) {
        return;
    }
    if (result.outsideLocations > 0) {
        const auto answer = askToRenumber(parent, document_.pack(), result.outsideLocations);
        if (answer == QMessageBox::Cancel ||
            (answer == QMessageBox::Yes && !import(csv::Placement::IntoFreeChannels))) {
            return;
        }
    }
    if (!result.reports.empty() &&
        !CsvImportReport(parent).confirm(path, result, document_.pack())) {
        return;
    }
    if (imported != document_.codeplug()) {
        document_.replaceCodeplug(std::move(imported));
    }
}

void CsvCommands::exportCsv() {
    if (!host_.finishChannelEdit()) {
        return;
    }
    const QString path = chooseSaveName(host_.dialogParent(), host_.message(), document_.pack(),
                                        exportDialog_, {}, kCsvExtension);
    if (path.isEmpty()) {
        return;
    }
    if (const auto error = file::replaceFile(places::localPath(path),
                                             csv::exportChannelsCsv(document_.codeplug()))) {
        showWarning(*error);
    }
}

void CsvCommands::showWarning(const model::Message& message) {
    showWarningBox(host_.dialogParent(), document_.pack(), messageText(message, document_.pack()));
}

}  // namespace hm3300::app
