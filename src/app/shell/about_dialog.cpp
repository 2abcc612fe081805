/*
 * Builds the about box with fixed pixel geometry and labels it from a language pack. applyLanguage
 * can be called again at any time to relabel the same widgets.
 */
#include "app/shell/about_dialog.h"

#include <QLabel>
#include <QPushButton>

#include "app/dialogs/dialog_pictures.h"
#include "app/language/pack_text.h"
#include "words/language_pack.h"

namespace hm3300::app {

AboutDialog::AboutDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("AboutDialog"));
    setModal(true);
    setFixedSize(402, 242);

    auto* picture = new QLabel(this);
    picture->setGeometry(24, 24, 57, 57);
    picture->setPixmap(radioPicture());

    // The four lines sit 36 pixels apart and are 32 high each, so their tops are at 24, 60, 96 and
    // 132, above the OK button at 196.
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        lines_[i] = new QLabel(this);
        lines_[i]->setGeometry(100, 24 + static_cast<int>(i) * 36, 280, 32);
        lines_[i]->setWordWrap(true);
    }
    okButton_ = new QPushButton(this);
    okButton_->setGeometry(164, 196, 75, 25);
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);

    // The built-in texts until a pack relabels the box.
    applyLanguage(words::LanguagePack::builtin());
}

void AboutDialog::applyLanguage(const words::LanguagePack& pack) {
    setWindowTitle(captionText(pack, 1) + QStringLiteral("..."));
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        lines_[i]->setText(packText(pack, 3 + static_cast<int>(i)));
    }
    okButton_->setText(packText(pack, 2));
}

}  // namespace hm3300::app
