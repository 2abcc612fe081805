/*
 * Carries out New, Open, Save, Compare with file and the recovery offer on the document being
 * edited, asking its questions through the CommandHost in the document's language. Open, the start
 * file and the recovery offer read through readIntoDocument, which closes the previous undo step,
 * reads into the document's codeplug and, only on success, refreshes the band caption, tells the
 * document it was replaced and puts the reader's notices in the status bar. Open and Save then
 * mark the document saved and name the file; recovery does neither. The three file-name dialogs
 * are held as functions that setFileDialogs can swap, and the differences dialog is made on the
 * first compare and kept.
 */
#include "app/files/file_commands.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include "app/dialogs/confirm_dialog.h"
#include "app/dialogs/differences_dialog.h"
#include "app/dialogs/question_box.h"
#include "app/document/document.h"
#include "app/files/recovery_file.h"
#include "app/language/pack_text.h"
#include "app/shell/command_host.h"
#include "app/shell/document_origin.h"
#include "app/shell/main_menu.h"
#include "compare/codeplug_compare.h"
#include "editor/confirm_actions.h"
#include "model/text_ids.h"
#include "places/local_path.h"
#include "words/language_pack.h"

namespace hm3300::app {

namespace {

// Added by chooseSaveName to a save name that has no suffix of its own.
const QString kExtension = QStringLiteral(".p46");

// The dialogs' filter of codeplug files reads the same in every language.
QString fileFilter() {
    // Taken from the built-in pack rather than the document's, so the filter built once in the
    // constructor does not go stale when the language changes.
    return packText(words::LanguagePack::builtin(), model::TextId::CodeplugFilter);
}

}  // namespace

// The program asks before replacing a codeplug itself, once the extension is known.
FileCommands::FileCommands(CommandHost& host, Document& document, const MainMenu& menu,
                           QObject* parent)
    : QObject(parent),
      host_(host),
      document_(document),
      openDialog_(openFileDialog(menu.fileOpen, fileFilter())),
      saveDialog_(saveFileDialog(menu.fileSave, fileFilter(), ReplaceQuestion::AskedByCommand)),
      compareDialog_(openFileDialog(menu.fileCompare, fileFilter())) {}

void FileCommands::setFileDialogs(FileNameDialog openDialog, FileNameDialog saveDialog,
                                  FileNameDialog compareDialog) {
    replaceDialog(openDialog_, std::move(openDialog));
    replaceDialog(saveDialog_, std::move(saveDialog));
    replaceDialog(compareDialog_, std::move(compareDialog));
}

bool FileCommands::askToSaveChanges() {
    // An unmodified document needs no question, so the caller goes on at once.
    if (!document_.isModified()) {
        return true;
    }
    const words::LanguagePack& pack = document_.pack();
    // Only Save and Discard are offered with their own texts; any other answer reaches the default
    // and stops the caller.
    switch (askQuestion(host_.dialogParent(), pack, packText(pack, model::TextId::UnsavedChanges),
                        {QMessageBox::Save, model::TextId::SaveChanges},
                        {QMessageBox::Discard, model::TextId::DiscardChanges})) {
        case QMessageBox::Save:
            // Goes on only if the save completed: a cancelled file dialog, a refused replacement
            // or a failed write all return false.
            return saveFile();
        case QMessageBox::Discard:
            return true;
        default:
            return false;
    }
}

// With changes that are not saved, the question about them takes the place of New's own
// confirmation: one question, never two.
void FileCommands::newFile() {
    host_.closeOverlayEditors();
    if (document_.isModified()) {
        if (askToSaveChanges()) {
            // After Save or Discard, New is performed directly, without the confirmation shown
            // below.
            host_.message().perform(editor::PendingCommand::NewCodeplug);
        }
        return;
    }
    const words::LanguagePack& pack = document_.pack();
    // With nothing to lose, New is handed to the confirmation as its pending command.
    host_.message().showMessage(captionText(pack, model::TextId::ConfirmTitle),
                                packText(pack, model::TextId::ConfirmText),
                                editor::PendingCommand::NewCodeplug);
}

void FileCommands::openFile() {
    // The save question is not asked when the channel edit cannot be finished, because the check
    // short-circuits.
    if (!host_.finishChannelEdit() || !askToSaveChanges()) {
        return;
    }
    // The dialog starts at the current file; an empty result means it was cancelled.
    const QString path = openDialog_(host_.dialogParent(), currentFile());
    if (path.isEmpty()) {
        return;
    }
    if (const auto error = openCodeplugFile(path)) {
        reportOpenError(path, *error);
    }
}

std::optional<file::ReadError> FileCommands::openCodeplugFile(const QString& path) {
    auto error = readIntoDocument(path);
    // Only a successful read marks the document saved and makes `path` the current file; on error
    // the current file stays as it was.
    if (!error) {
        document_.markSaved();
        host_.documentOrigin().showFile(path);
    }
    return error;
}

// Unlike openFile, this neither finishes a channel edit nor asks about unsaved changes before
// reading.
void FileCommands::openStartFile(const QString& path) {
    if (const auto error = openCodeplugFile(path)) {
        reportOpenError(path, *error);
    }
}

std::optional<file::ReadError> FileCommands::readIntoDocument(const QString& path) {
    // What was changed before is a step of its own, so that undo takes back the Open alone.
    document_.finishStep();
    std::vector<file::ReadNotice> notices;
    // The reader fills the document's codeplug in place and collects, in `notices`, what it passed
    // over.
    auto error = file::openCodeplug(places::localPath(path), document_.codeplug(),
                                    document_.vocabulary(), notices);
    if (!error) {
        // None of these three steps run when the read failed.
        host_.showBandCaption();
        document_.notifyReplaced();
        showReadNotices(notices);
    }
    return error;
}

// The header says whether a file is a codeplug at all; the reader's own message names the
// line of a codeplug that cannot be read.
void FileCommands::reportOpenError(const QString& path, const file::ReadError& error) {
    if (error.kind == file::ReadError::Kind::WrongHeader) {
        // The path follows on a line of its own, with the platform's separators.
        showWarning(packText(document_.pack(), model::TextId::NotACodeplugWarning) +
                    QStringLiteral("\n") + QDir::toNativeSeparators(path));
    } else {
        showWarning(error.message);
    }
}

// What the reader passed over stays in the status bar, over the banner, until the next Open.
void FileCommands::showReadNotices(const std::vector<file::ReadNotice>& notices) {
    QStringList messages;
    for (const file::ReadNotice& notice : notices) {
        // Each notice is rendered in the current language; two notices "A" and "B" show as "A; B",
        // and no notices give an empty status text.
        messages.append(messageText(notice.message, document_.pack()));
    }
    host_.showStatus(messages.join(QStringLiteral("; ")));
}

bool FileCommands::saveFile() {
    if (!host_.finishChannelEdit()) {
        return false;
    }
    // Proposes the current file's name; a typed "radio" becomes "radio.p46" before the replace
    // question.
    const QString path = chooseSaveName(host_.dialogParent(), host_.message(), document_.pack(),
                                        saveDialog_, currentFile(), kExtension);
    if (path.isEmpty()) {
        return false;
    }
    // On a failed write, the document stays modified and the current file is unchanged.
    if (const auto error =
            file::saveCodeplug(places::localPath(path), document_.codeplug(), document_.pack())) {
        showWarning(*error);
        return false;
    }
    document_.markSaved();
    host_.documentOrigin().showFile(path);
    return true;
}

QString FileCommands::currentFile() const {
    return host_.documentOrigin().file();
}

// The file is read into a copy of the codeplug, so that what no file carries (the radio
// password) is the same on both sides.
void FileCommands::compareWithFile() {
    if (!host_.finishChannelEdit()) {
        return;
    }
    const QString path = compareDialog_(host_.dialogParent(), currentFile());
    if (path.isEmpty()) {
        return;
    }
    model::Codeplug other = document_.codeplug();
    std::vector<file::ReadNotice> notices;
    // A file that cannot be read is reported as Open reports it, and nothing is compared.
    if (const auto error =
            file::openCodeplug(places::localPath(path), other, document_.vocabulary(), notices)) {
        reportOpenError(path, *error);
        return;
    }
    // Made on the first compare and reused afterwards, so it keeps its place between compares.
    if (differences_ == nullptr) {
        differences_ = new DifferencesDialog(host_);
    }
    const words::LanguagePack& pack = document_.pack();
    const QString name = QFileInfo(path).fileName();
    std::vector<compare::Difference> differences =
        compare::compareCodeplugs(document_.codeplug(), other);
    // For a file "b.p46" with three differences, the headline is built from "b.p46" and "3"; with
    // none, from the name alone.
    const QString headline =
        differences.empty()
            ? messageText({model::TextId::SameAsFile, {name.toStdString()}}, pack)
            : messageText({model::TextId::DiffersFromFile,
                           {name.toStdString(), std::to_string(differences.size())}},
                          pack);
    differences_->showDifferences(std::move(differences),
                                  {captionText(pack, model::TextId::DifferencesTitle), headline,
                                   packText(pack, model::TextId::OpenCodeplugColumn), name},
                                  pack);
}

bool FileCommands::offerRecovery() {
    const QDateTime kept = recoveryFileTime();
    // No cache folder or no kept file gives an invalid time, and nothing is asked.
    if (!kept.isValid()) {
        return false;
    }
    const words::LanguagePack& pack = document_.pack();
    QMessageBox question(
        QMessageBox::Question, captionText(pack, model::TextId::ConfirmTitle),
        messageText({model::TextId::RecoveryOffer,
                     {kept.toString(QStringLiteral("yyyy-MM-dd HH:mm")).toStdString()}},
                    pack),
        QMessageBox::Open | QMessageBox::Discard | QMessageBox::Cancel, host_.dialogParent());
    question.button(QMessageBox::Open)->setText(packText(pack, model::TextId::OpenRecovery));
    question.button(QMessageBox::Discard)->setText(packText(pack, model::TextId::DiscardRecovery));
    question.button(QMessageBox::Cancel)->setText(packText(pack, 8));
    // Escape maps to Cancel, so closing the question keeps the file for the next start.
    question.setDefaultButton(QMessageBox::Open);
    question.setEscapeButton(QMessageBox::Cancel);
    const int answer = question.exec();
    // Discard removes the file and then returns false through the check below.
    if (answer == QMessageBox::Discard) {
        removeRecoveryFile();
    }
    if (answer != QMessageBox::Open) {
        return false;
    }
    // A read error leaves the recovery file where it is.
    if (const auto error = readIntoDocument(recoveryFilePath())) {
        reportOpenError(recoveryFilePath(), *error);
        return false;
    }
    // Not marked saved: the kept changes are still to be saved, and undo takes them back.
    document_.finishStep();
    // The origin shows no file, so the next Save asks for a name.
    host_.documentOrigin().showNew();
    // Removed only after the kept changes are in the document.
    removeRecoveryFile();
    return true;
}

// Renders `message` in the current language and shows it through the text overload.
void FileCommands::showWarning(const model::Message& message) {
    showWarning(messageText(message, document_.pack()));
}

void FileCommands::showWarning(const QString& text) {
    showWarningBox(host_.dialogParent(), document_.pack(), text);
}

}  // namespace hm3300::app
