/*
 * Keeps the typed prefix in typed_ and moves the popup's current item to the first tone whose text
 * starts with it. The event filter on the list view sees each key: a typed character extends the
 * prefix only when some tone matches the longer text, Backspace shortens it, and any other key but
 * Enter or Escape empties it. Showing the list empties it too. open shows the popup and feeds its
 * text through the same rule.
 */
#include "app/tone_search.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>

#include "app/typed_key.h"
#include "editor/text_fields.h"

namespace hm3300::app {

ToneSearch::ToneSearch(QComboBox* tones) : QObject(tones), tones_(tones) {
    // Installed after the list's own filter, so it sees the keys first.
    tones_->view()->installEventFilter(this);
}

void ToneSearch::open(const QString& typed) {
    typed_.clear();
    tones_->showPopup();
    // Each character is kept only if the prefix with it still matches; with tones 67.0 and 71.9,
    // "6x7" leaves "67".
    for (const QChar character : typed) {
        if (highlight(typed_ + character)) {
            typed_ += character;
        }
    }
}

bool ToneSearch::highlight(const QString& text) {
    for (int item = 0; item < tones_->count(); ++item) {
        if (tones_->itemText(item).startsWith(text, Qt::CaseInsensitive)) {
            const QModelIndex index = tones_->model()->index(item, tones_->modelColumn());
            tones_->view()->setCurrentIndex(index);
            tones_->view()->scrollTo(index, QAbstractItemView::PositionAtCenter);
            return true;
        }
    }
    return false;
}

bool ToneSearch::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show) {
        typed_.clear();
    }
    if (event->type() != QEvent::KeyPress) {
        return QObject::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    const std::optional<char32_t> typed = typedCharacter(*key);
    if (!typed) {
        // Moving through the list starts a new search.
        if (!isEnterKey(*key) && key->key() != Qt::Key_Escape) {
            typed_.clear();
        }
        return QObject::eventFilter(watched, event);
    }
    if (*typed == static_cast<char32_t>(editor::kBackspace)) {
        typed_.chop(1);
        if (!typed_.isEmpty()) {
            highlight(typed_);
        }
        // Consumed even when the prefix was already empty, so Backspace never reaches the list.
        return true;
    }
    const QString next = typed_ + QString::fromUcs4(&*typed, 1);
    if (highlight(next)) {
        typed_ = next;
    }
    return true;
}

}  // namespace hm3300::app
