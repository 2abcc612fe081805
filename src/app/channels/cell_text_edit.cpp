/*
 * Runs a channel text field's input through one of two editor filters, chosen by its rule. Typed
 * keys are accepted or dropped one at a time, and every other change of the text passes through a
 * validator that applies the same filter to the whole text. After each key release an alias is
 * upper-cased and keyReleased is emitted, and losing the focus emits left unless a popup or a
 * window change took it.
 */
#include "app/channels/cell_text_edit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QValidator>

#include "app/widgets/typed_key.h"
#include "editor/cell_key_filters.h"

namespace hm3300::app {

namespace {

// The filters work on UTF-8, so the text goes through std::string both ways.
std::string filtered(CellTextEdit::Rule rule, const QString& text) {
    const std::string utf8 = text.toStdString();
    return rule == CellTextEdit::Rule::Frequency ? editor::filterFrequencyText(utf8)
                                                 : editor::filterAlias(utf8);
}

// Keeps what typing would have kept of text that arrives other than by a typed key.
class TypedCharacters : public QValidator {
public:
    TypedCharacters(CellTextEdit::Rule rule, QObject* parent) : QValidator(parent), rule_(rule) {}

    // The caret moves to the end of the filtered text before it, so characters removed ahead of
    // the caret pull it left. Acceptable is always returned: the field takes the filtered text and
    // never refuses an edit.
    State validate(QString& input, int& position) const override {
        position =
            static_cast<int>(QString::fromStdString(filtered(rule_, input.left(position))).size());
        input = QString::fromStdString(filtered(rule_, input));
        return Acceptable;
    }

private:
    CellTextEdit::Rule rule_;
};

}  // namespace

CellTextEdit::CellTextEdit(Rule rule, int maxLength, QWidget* parent)
    : QLineEdit(parent), rule_(rule) {
    // A length of zero or less keeps QLineEdit's own limit.
    if (maxLength > 0) {
        setMaxLength(maxLength);
    }
    setContextMenuPolicy(Qt::NoContextMenu);
    // The validator is parented to the field and lives as long as it does.
    setValidator(new TypedCharacters(rule, this));
}

void CellTextEdit::keyPressEvent(QKeyEvent* event) {
    // Enter is consumed here and does not reach QLineEdit.
    if (isEnterKey(*event)) {
        event->accept();
        emit enterPressed();
        return;
    }
    const std::optional<char32_t> typed = typedCharacter(*event);
    // Keys that type no character reach QLineEdit unfiltered.
    if (!typed) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Whether a frequency key is accepted depends on the text already there; an alias key is
    // judged alone.
    const bool accepted = rule_ == Rule::Frequency
                              ? editor::frequencyKeyAccepted(text().toStdString(), *typed)
                              : editor::aliasKeyAccepted(*typed);
    if (accepted) {
        QLineEdit::keyPressEvent(event);
    } else {
        // A refused key is consumed, so it goes no further.
        event->accept();
    }
}

void CellTextEdit::keyReleaseEvent(QKeyEvent* event) {
    QLineEdit::keyReleaseEvent(event);
    if (rule_ == Rule::Alias) {
        const QString upper = QString::fromStdString(editor::upperCaseAlias(text().toStdString()));
        // Only a change of case moves the caret, so that the arrows still move it.
        if (upper != text()) {
            setText(upper);
            setCursorPosition(static_cast<int>(upper.size()));
        }
    }
    emit keyReleased();
}

void CellTextEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // A popup or another window taking the focus is not the operator leaving the field.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason) {
        emit left();
    }
}

}  // namespace hm3300::app
