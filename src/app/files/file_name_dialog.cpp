/*
 * Builds the FileNameDialog functions the commands use and the save-name step shared by Save and
 * Export. Each dialog function captures its menu item and filter and reads the item's text at each
 * call, so the title follows the current language. chooseSaveName runs the dialog, completes the
 * extension and asks before replacing an existing file.
 */
#include "app/files/file_name_dialog.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <utility>

#include "app/dialogs/confirm_dialog.h"
#include "app/language/pack_text.h"
#include "model/text_ids.h"

namespace hm3300::app {

namespace {

// "radio" becomes "radio.p46"; a name with an extension of its own keeps it.
QString withExtension(const QString& path, const QString& extension) {
    // The suffix is what follows the last dot, so "radio.old" keeps its name.
    return QFileInfo(path).suffix().isEmpty() ? path + extension : path;
}

}  // namespace

FileNameDialog openFileDialog(const QAction* item, const QString& filter) {
    // The item is captured by pointer, so it must outlive the returned function.
    return [item, filter](QWidget* parent, const QString& proposed) {
        return QFileDialog::getOpenFileName(parent, withoutAccelerator(item->text()), proposed,
                                            filter);
    };
}

FileNameDialog saveFileDialog(const QAction* item, const QString& filter,
                              ReplaceQuestion question) {
    // When the command asks, the dialog's own overwrite question is turned off: chooseSaveName
    // asks after the extension is added, so "radio" is checked as "radio.p46" and the operator is
    // asked once.
    const QFileDialog::Options options = question == ReplaceQuestion::AskedByCommand
                                             ? QFileDialog::DontConfirmOverwrite
                                             : QFileDialog::Options();
    return [item, filter, options](QWidget* parent, const QString& proposed) {
        return QFileDialog::getSaveFileName(parent, withoutAccelerator(item->text()), proposed,
                                            filter, nullptr, options);
    };
}

void replaceDialog(FileNameDialog& dialog, FileNameDialog replacement) {
    // An empty replacement keeps the current dialog.
    if (replacement) {
        dialog = std::move(replacement);
    }
}

QString chooseSaveName(QWidget* parent, ConfirmDialog& message, const words::LanguagePack& pack,
                       const FileNameDialog& dialog, const QString& proposed,
                       const QString& extension) {
    const QString chosen = dialog(parent, proposed);
    if (chosen.isEmpty()) {
        return {};
    }
    const QString path = withExtension(chosen, extension);
    // A refused replacement returns empty, just as a cancelled dialog does.
    if (QFileInfo::exists(path) &&
        !message.showMessage(
            captionText(pack, model::TextId::ConfirmTitle),
            packText(pack, model::TextId::ReplaceFile).arg(QDir::toNativeSeparators(path)),
            editor::PendingCommand::MessageOnly)) {
        return {};
    }
    return path;
}

}  // namespace hm3300::app
