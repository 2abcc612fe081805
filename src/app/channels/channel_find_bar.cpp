/*
 * Builds the find bar, a label, query field, Find next button and close tool button, hidden until
 * opened. findNext trims the query, chooses where the search starts from the current channel and
 * whether the text is new, asks editor::findChannel, then either selects the row found through the
 * grid or emits a no-match status. Escape in the field and the close button both hide the bar and
 * hand focus back to the grid. Captions start in the built-in language and follow later packs
 * through captions_ and applyLanguage.
 */
#include "app/channels/channel_find_bar.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include "app/channels/channel_editing.h"
#include "app/channels/channel_grid.h"
#include "app/document/document.h"
#include "app/language/pack_text.h"
#include "editor/channel_find.h"
#include "model/text_ids.h"

namespace hm3300::app {

namespace {

namespace TextId = model::TextId;
// The about box's Close names the button that closes the bar.
constexpr int kCloseText = 2;

}  // namespace

ChannelFindBar::ChannelFindBar(ChannelEditing& editing, ChannelGrid& grid, QWidget* parent)
    : QWidget(parent), editing_(editing), grid_(grid), query_(new QLineEdit) {
    setObjectName(QStringLiteral("ChannelFindBar"));
    query_->setObjectName(QStringLiteral("findQuery"));
    query_->setClearButtonEnabled(true);
    // The filter lets Escape close the bar before the line edit gets the key.
    query_->installEventFilter(this);
    QLabel* label = captions_.label(TextId::FindLabel);
    label->setBuddy(query_);
    auto* next = captions_.add(TextId::FindNext, new QPushButton);
    next->setObjectName(QStringLiteral("findNextButton"));
    // Enter in the field already searches through returnPressed; the button does not take Enter as
    // a default button too.
    next->setAutoDefault(false);
    auto* close = new QToolButton;
    close->setObjectName(QStringLiteral("findCloseButton"));
    close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    close->setAutoRaise(true);
    // The close button shows only an icon, so this text becomes its tooltip and accessible name.
    captions_.add(kCloseText, [close](const QString& text) {
        close->setToolTip(text);
        close->setAccessibleName(text);
    });

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label);
    layout->addWidget(query_, 1);
    layout->addWidget(next);
    layout->addWidget(close);

    connect(query_, &QLineEdit::returnPressed, this, &ChannelFindBar::findNext);
    connect(next, &QPushButton::clicked, this, &ChannelFindBar::findNext);
    connect(close, &QToolButton::clicked, this, &ChannelFindBar::close);
    // The built-in pack gives every caption a text before the window applies the current language.
    applyLanguage(words::LanguagePack::builtin());
    hide();
}

void ChannelFindBar::applyLanguage(const words::LanguagePack& pack) {
    captions_.apply(pack);
    query_->setPlaceholderText(packText(pack, TextId::FindPlaceholder));
    query_->setAccessibleName(captionText(pack, TextId::FindChannel));
}

void ChannelFindBar::open() {
    show();
    query_->setFocus(Qt::ShortcutFocusReason);
    // Selecting all makes the first key typed replace the last query.
    query_->selectAll();
}

void ChannelFindBar::findNext() {
    const QString text = query_->text().trimmed();
    // Whitespace alone counts as empty: the bar opens instead of searching.
    if (text.isEmpty()) {
        open();
        return;
    }
    // F3 after the bar was closed goes on with its text, which shows what is looked for.
    show();
    const int current = editing_.state().currentLine;
    // With current channel 10, a new text gives after = 9, so channel 10 itself can match; the
    // same text again gives after = 10, so the search goes on from channel 11.
    const int after = text == lastQuery_ ? current : current - 1;
    // Stored even when nothing matches, so repeating a text that found nothing starts after the
    // current channel.
    lastQuery_ = text;
    const auto row =
        editor::findChannel(editing_.document().codeplug().channels, text.toStdString(), after);
    if (!row) {
        emit status(messageText({TextId::NoChannelMatches, {text.toStdString()}},
                                editing_.document().pack()));
        return;
    }
    // selectChannel commits any pending edit, selects the row and scrolls to it; an empty status
    // clears the last message.
    grid_.selectChannel(*row);
    emit status({});
}

void ChannelFindBar::close() {
    hide();
    grid_.setFocus(Qt::OtherFocusReason);
}

bool ChannelFindBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == query_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    // Every other event, on any watched object, goes to the base filter.
    return QWidget::eventFilter(watched, event);
}

}  // namespace hm3300::app
