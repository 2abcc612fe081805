/*
 * Shows one modal message at a time and runs the command stored with it when OK is pressed.
 * showMessage fills the texts, sizes the dialog for the detail and blocks in exec. OK goes through
 * confirmOk, which ends the dialog and hands the command to perform. perform changes the codeplug,
 * tells the views, finishes the history step and then emits confirmed, in that order. The pending
 * command waits in the dialog from showMessage until OK.
 */
#include "app/dialogs/confirm_dialog.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/dialogs/dialog_pictures.h"
#include "app/document/document.h"
#include "app/language/pack_text.h"
#include "editor/confirm_actions.h"
#include "model/text_ids.h"
#include "words/language_pack.h"

namespace hm3300::app {

namespace {

constexpr int kWidth = 334;
constexpr int kHeight = 161;
constexpr int kDetailHeight = 110;

}  // namespace

// The custom hint drops the window system's default buttons, so the title bar keeps only its
// caption and a close button.
ConfirmDialog::ConfirmDialog(Document& document, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      document_(document) {
    setObjectName(QStringLiteral("ConfirmDialog"));
    // Each message sets its caption; until the first, the one no pack replaces.
    setWindowTitle(packText(words::LanguagePack::builtin(), model::TextId::WarningCaption));
    setModal(true);
    setFixedSize(kWidth, kHeight);

    auto* icon = new QLabel(this);
    icon->setGeometry(25, 32, 48, 49);
    icon->setPixmap(warningPicture());

    label_ = new QLabel(this);
    label_->setObjectName(QStringLiteral("messageText"));
    label_->setGeometry(80, 40, 241, 49);
    label_->setAlignment(Qt::AlignCenter);
    label_->setWordWrap(true);

    detail_ = new QPlainTextEdit(this);
    detail_->setObjectName(QStringLiteral("messageDetail"));
    detail_->setGeometry(16, kHeight - 16, kWidth - 32, kDetailHeight - 8);
    detail_->setReadOnly(true);
    // Tab never lands in the read-only detail, but a click can still select text in it.
    detail_->setFocusPolicy(Qt::ClickFocus);
    detail_->hide();

    okButton_ = new QPushButton(this);
    okButton_->setGeometry(96, 104, 57, 25);
    okButton_->setDefault(true);
    cancelButton_ = new QPushButton(this);
    cancelButton_->setGeometry(197, 104, 57, 25);

    connect(okButton_, &QPushButton::clicked, this, &ConfirmDialog::confirmOk);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    // The buttons get the built-in texts before any pack is applied.
    applyLanguage(words::LanguagePack::builtin());
}

bool ConfirmDialog::showMessage(const QString& caption, const QString& text,
                                editor::PendingCommand pendingCommand, const QString& detail) {
    setWindowTitle(caption);
    label_->setText(text);
    detail_->setPlainText(detail);
    // A screen reader hears the message with the dialog, and again on OK, which has the keys.
    const QString spoken = detail.isEmpty() ? text : text + QLatin1Char('\n') + detail;
    setAccessibleDescription(spoken);
    okButton_->setAccessibleDescription(spoken);
    detail_->setVisible(!detail.isEmpty());
    // With a detail the dialog grows from 161 to 271 pixels tall. The detail area starts at 145,
    // below the buttons, and takes up the added height.
    setFixedSize(kWidth, detail.isEmpty() ? kHeight : kHeight + kDetailHeight);
    pendingCommand_ = pendingCommand;
    // The keys act on OK at the start of every message, whichever button had the focus the last
    // time.
    okButton_->setFocus();
    return exec() == QDialog::Accepted;
}

void ConfirmDialog::showWarning(int textId, const QString& detail) {
    const words::LanguagePack& pack = document_.pack();
    showMessage(warningCaption(pack), packText(pack, textId), editor::PendingCommand::MessageOnly,
                detail);
}

void ConfirmDialog::applyLanguage(const words::LanguagePack& pack) {
    okButton_->setText(packText(pack, 7));
    cancelButton_->setText(packText(pack, 8));
    detail_->setAccessibleName(packText(pack, model::TextId::DetailsName));
}

void ConfirmDialog::confirmOk() {
    // accept ends the modal loop only once this slot returns. So the command runs before
    // showMessage returns, and its caller sees the result.
    accept();
    perform(pendingCommand_);
}

void ConfirmDialog::perform(editor::PendingCommand command) {
    const editor::ConfirmOutcome outcome = editor::confirmOk(command, document_.codeplug());
    switch (outcome) {
        case editor::ConfirmOutcome::CodeplugReset:
            document_.notifyReplaced();
            break;
        case editor::ConfirmOutcome::ChannelsCleared:
            document_.notifyChannelsChanged();
            break;
        case editor::ConfirmOutcome::Nothing:
            break;
    }
    // Whatever the command changed becomes one history step, even when the outcome asks no view to
    // refresh.
    document_.finishStep();
    pendingCommand_ = editor::PendingCommand::MessageOnly;
    emit confirmed(outcome);
}

}  // namespace hm3300::app
