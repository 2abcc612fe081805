// MainWindow: the end by a signal, and the changes it kept, offered at the next start.

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "app/files/recovery_file.h"
#include "app/language/pack_text.h"
#include "app/radio/programming_dialog.h"
#include "app/shell/document_origin.h"
#include "app/shell/main_window.h"
#include "file/codeplug_file.h"
#include "model/text_ids.h"
#include "places/local_path.h"

namespace hm3300::app {

void MainWindow::endBySignal() {
    if (ending_) {
        return;
    }
    ending_ = true;
    if (programmingDialog_->runInProgress()) {
        // finishEnding follows once the end command has gone out.
        programmingDialog_->stopForExit();
        return;
    }
    finishEnding();
}

void MainWindow::finishEnding() {
    ending_ = true;
    if (document_.isModified()) {
        keepRecoveryFile(document_.codeplug(), document_.pack());
    }
    // A question or dialog that is open ends as if cancelled.
    while (QWidget* modal = QApplication::activeModalWidget()) {
        modal->close();
        if (modal->isVisible()) {
            break;
        }
    }
    close();
}

void MainWindow::openStartFiles() {
    if (!offerRecovery() && !options_.codeplugFile.isEmpty()) {
        openStartFile();
    }
}

// Open brings the kept changes back as changes not saved yet, of no file; Discard deletes
// them; closing the question keeps them for the next start.
bool MainWindow::offerRecovery() {
    const QDateTime kept = recoveryFileTime();
    if (!kept.isValid()) {
        return false;
    }
    const model::LanguagePack& pack = document_.pack();
    QMessageBox question(
        QMessageBox::Question, captionText(pack, model::TextId::ConfirmTitle),
        messageText({model::TextId::RecoveryOffer,
                     {kept.toString(QStringLiteral("yyyy-MM-dd HH:mm")).toStdString()}},
                    pack),
        QMessageBox::Open | QMessageBox::Discard | QMessageBox::Cancel, this);
    question.button(QMessageBox::Open)->setText(packText(pack, model::TextId::OpenRecovery));
    question.button(QMessageBox::Discard)->setText(packText(pack, model::TextId::DiscardRecovery));
    question.button(QMessageBox::Cancel)->setText(packText(pack, 8));
    question.setDefaultButton(QMessageBox::Open);
    question.setEscapeButton(QMessageBox::Cancel);
    const int answer = question.exec();
    if (answer == QMessageBox::Discard) {
        removeRecoveryFile();
    }
    if (answer != QMessageBox::Open) {
        return false;
    }
    document_.finishStep();
    std::vector<file::ReadNotice> notices;
    if (const auto error = file::openCodeplug(places::localPath(recoveryFilePath()),
                                              document_.codeplug(), document_.texts(), notices)) {
        reportOpenError(recoveryFilePath(), *error);
        return false;
    }
    showBandCaption();
    document_.notifyReplaced();
    showReadNotices(notices);
    // Not marked saved: the kept changes are still to be saved, and undo takes them back.
    document_.finishStep();
    origin_->showNew();
    removeRecoveryFile();
    return true;
}

}  // namespace hm3300::app
